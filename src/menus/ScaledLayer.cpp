#include "menus/ScaledLayer.h"

#include "engine/Engine.h"

namespace mirabun {

ScaledLayer::ScaledLayer(Size design)
    : visibleSize(engine().visibleSize()),
      scaleX(visibleSize.width / design.width),
      scaleY(visibleSize.height / design.height),
      scaleMin(std::min(scaleX, scaleY)) {}

Sprite* ScaledLayer::addProp(const std::string& picture, Vec2 position, int z) {
    Sprite* prop = addSprite(this, picture, position, z);
    prop->setScale(scaleMin);
    return prop;
}

Sprite* ScaledLayer::addStretched(const std::string& picture, Vec2 design, int z) {
    Sprite* sprite = addSprite(this, picture, onScreen(design), z);
    sprite->setScale(stretch());
    return sprite;
}

Sprite* ScaledLayer::addDimming(int opacity, int z) {
    Sprite* dimming = addStretched("black_screen.png", kDesignSize.centre(), z);
    dimming->setSize(kDesignSize);
    dimming->setOpacity(opacity);
    return dimming;
}

Action ScaledLayer::pulse(double share, double seconds) const {
    return sequence(scaleTo(seconds, share * scaleMin), scaleTo(seconds, scaleMin));
}

void playClick() {
    audio().playEffect("button.mp3");
}

Action swing(double right, double left, double seconds) {
    return repeatForever(sequence(rotateTo(seconds, right), rotateTo(seconds, 0),
                                  rotateTo(seconds, -left), rotateTo(seconds, 0)));
}

Action spinForever(double secondsPerTurn) {
    return repeatForever(rotateBy(secondsPerTurn, 360));
}

void logPoint(const char* what, Vec2 point) {
    logDebug("%s: X= %f  and  Y=%f", what, point.x, point.y);
}

}  // namespace mirabun
