/*
 * Builds the stove, its flame, knob and pan, and adds the steps that light it, oil the pan and
 * turn it off. Lighting and turning off share `turn`, which animates the knob and the flame and
 * then ends the step. The callbacks of those two steps keep a pointer to the stove, so it must
 * stay in place for as long as they can run.
 */
#include "recipes/template/Stove.h"

#include "recipes/template/Pour.h"
#include "recipes/template/Tap.h"

namespace mirabun {
namespace {

constexpr double kKnobOff = -90;
constexpr double kKnobOn = 0;
constexpr Vec2 kBottleParked{1129, 735};
constexpr Span kOilFlow{0.5, 2.5};

Sprite* addOilStream(Node* bottle) {
    Sprite* oilStream = addSprite(bottle, "oil_ani1.png", {-20, 388}, -1);
    oilStream->setRotation(110);
    oilStream->setVisible(false);
    // The frames run from the start while the stream is hidden, so it is already moving when it is
    // shown.
    oilStream->run(repeatForever(animate(0.1, {"oil_ani1.png", "oil_ani2.png", "oil_ani3.png"})));
    return oilStream;
}

}  // namespace

void addPowerCord(Node* machine, Vec2 at) {
    // The anchor is the middle of the cord's right end, so the picture extends to the left of the
    // point whatever its width.
    addSprite(machine, "mixer_wire.png", at, -1)->setAnchor({1, 0.5});
}

Stove::Stove(RecipeScene& scene, int panZ) : scene_(scene) {
    Sprite* stove = scene.addProp("S_screen1_stove.png", scene.onTable(274, 407));
    addPowerCord(stove, {11, 464});
    flame = addClearLayer(stove, "S_screen1_stove1.png");
    knob = addSprite(stove, "S_screen1_stove2.png", {198, 64});
    knob->setRotation(kKnobOff);
    tapHand = addTapHand(knob);
    // The hand is a child of the knob and turns with it, so it gets the opposite angle: -90 and 90
    // add up to 0.
    tapHand->setRotation(-kKnobOff);
    // The pan waits left of the table's edge, at x -278, until the light step slides it to
    // kPanOnTable.
    pan_ = scene.addProp("S_screen1_pan.png", scene.onTable(-278, 473), panZ);
}

Goal Stove::overPan() const {
    return {{pan_}, scene_.onTable(265, 676), Hint{scene_.onTable(265, 707)}};
}

void Stove::turn(double knobAngle, int flameOpacity) {
    flame->run(fadeTo(2, flameOpacity));
    // The step ends when the knob has turned, after one second, while the flame still has another
    // second of fading to go.
    knob->run(sequence(rotateTo(1, knobAngle), scene_.nextStep()));
    // The hand stays upright on the knob.
    tapHand->setRotation(-knobAngle);
}

void Stove::addLightStep() {
    // Starting the slide takes no time in the sequence, so a delay as long as the slide follows
    // it. Without the delay the knob would be armed while the pan is still moving.
    const Action bringPan = call(slideIn(pan_, scene_.onTable(kPanOnTable)));
    const auto light = [this] {
        turn(kKnobOn, kOpaque);
        pan_->run(scene_.praise(pan_));
    };
    scene_.addStep<Tap>(Tap::Params{.target = knob,
                                    .hand = tapHand,
                                    .entry = sequence(bringPan, delay(kEntrySeconds)),
                                    .onTap = light});
}

void Stove::addTurnOffStep(Callback onTurnedOff) {
    const auto turnOff = [this, onTurnedOff = std::move(onTurnedOff)] {
        // Runs at the tap itself, before the knob and the flame begin to change.
        callIfSet(onTurnedOff);
        turn(kKnobOff, 0);
    };
    scene_.addStep<Tap>(Tap::Params{.target = knob, .hand = tapHand, .onTap = turnOff});
}

void Stove::addOilStep(int bottleZ, Node* oil, Callback onPoured) {
    Sprite* oilBottle = scene_.addProp("olive_oil.png", scene_.onTable(kBottleParked), bottleZ);
    auto* oilLevel = oilBottle->add<ProgressBar>(-1, "olive_oil2.png");
    oilLevel->setPosition(oilBottle->centre());
    // The level waits and falls by the same kOilFlow that times the pour, so bottle and stream
    // keep together. onPoured comes once the level has reached zero.
    const Action drain =
        sequence(delay(kOilFlow.from), progressTo(kOilFlow.seconds, 0), call(std::move(onPoured)));
    const Tool bottle{.sprite = oilBottle,
                      .rest = scene_.onTable(629, 735),
                      .hint = {scene_.onTable(610, 940), 180},
                      .goal = overPan(),
                      .restPicture = "olive_oil.png",
                      .heldPicture = "olive_oil1.png"};
    const Pour::Params pour{.at = scene_.onTable(459, 740),
                            .moveSeconds = 0,
                            .angle = -110,
                            .holdSeconds = 2.5,
                            .park = scene_.onTable(kBottleParked),
                            .endDelay = 0.5,
                            .stream = addOilStream(oilBottle),
                            .flow = kOilFlow,
                            .fills = oil,
                            .onDrop = [oilLevel, drain] { oilLevel->run(drain); }};
    scene_.addStep<Pour>(bottle, pour).say("add oil in pan.mp3");
}

}  // namespace mirabun
