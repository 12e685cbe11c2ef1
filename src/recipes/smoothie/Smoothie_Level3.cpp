/*
 * Lets the player drink by holding a finger on the glass. A touch sets `drinking`, each call of
 * checkSchedule then lowers the smoothie by one sip, and letGo ends it. The level decides the
 * rest: the camera comes first, then the praise once the glass is empty.
 */
#include "recipes/smoothie/Smoothie_Level3.h"

#include <utility>

#include "engine/Engine.h"

namespace mirabun {
namespace {

// In the glass's space.
constexpr double kSipPerFrame = 2;
constexpr double kCameraLevel = 140;
// From 140 it takes 114 more sips of 2 to get here: 113 lead to -86, the next to -88.
constexpr double kEmptyLevel = -87;

// On the glass's front.
constexpr int kEmptyTag = 10;

}  // namespace

Smoothie_Level3::Smoothie_Level3()
    : FinalScene({.backdrop = Backdrop::RigidTable, .home = ScreenManager::onSmoothie_Selection}) {}

void Smoothie_Level3::addSprites() {
    glass.emplace(*this, onTable(342, 403), 1);
    loggedSpace = glass->glassBack;
    addSprite(glass->glassBack, ofSmoothie("smoothie3_straw"), {280, 262});
    addCentred(glass->glassFront, ofSmoothie("smoothie3_deco_"), -1);
    glass->addMask(*this, kSnapshotZ);
    GeneratingRenderTexture2({glass->glassBack, glass->glassFront});
    addSign("tap_to_drink.png", {glass->glassBack, glass->glassFront});
}

void Smoothie_Level3::onTouchesBegan(Vec2 point) {
    FinalScene::onTouchesBegan(point);
    // The tag keeps an empty glass from being drunk again, which would also repeat the praise.
    if (glass->glassFront->isAt(point) && glass->glassFront->tag() != kEmptyTag) {
        drinking = true;
        DelaySound(Sound::DrinkLoop);
    }
}

void Smoothie_Level3::letGo() {
    // Clears the flag as it reads it, so a second call, such as lifting the finger after the last
    // sip, stops no sounds.
    if (std::exchange(drinking, false)) {
        DelaySound(Sound::StopAll);
    }
}

void Smoothie_Level3::checkSchedule() {
    FinalScene::checkSchedule();
    if (drinking) {
        sip();
    }
}

void Smoothie_Level3::sip() {
    const Vec2 level = glass->glassContent->position() - Vec2{0, kSipPerFrame};
    glass->glassContent->setPosition(level);
    if (level.y <= kCameraLevel) {
        revealCamera();
    }
    if (level.y <= kEmptyLevel) {
        glass->glassFront->setTag(kEmptyTag);
        // Ends the drinking at once, even if the finger stays down, so the next frame does not sip
        // again.
        letGo();
        run(sequence(delay(0.2), praise(glass->glassFront)));
    }
    logDebug("pos is %f", level.y);
}

}  // namespace mirabun
