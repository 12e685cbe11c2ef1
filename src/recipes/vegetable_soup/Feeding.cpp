#include "recipes/vegetable_soup/Feeding.h"

#include "recipes/template/DippingSpoon.h"

namespace mirabun {
namespace {

constexpr int kSpoonfuls = 5;
constexpr double kReach = 100;
constexpr double kHandRotation = 180;
// Straight up, from below, so that the hand leaves her eyes and nose clear: at her mouth, and at
// the handle of a full spoon.
constexpr double kHandFromBelow = 30;

// From the mouth. They scale as the girl and her bowl do, so a wide screen does not pull them
// apart.
constexpr Vec2 kBowlPoint{61, -270};
constexpr Vec2 kBowlHint{-28, -231};
constexpr Vec2 kMouthCircle{80, -80};
constexpr Vec2 kMouthPoint{100, 0};
constexpr Vec2 kMouthHint{0, -83};

// From the spoon's middle, and in the spoon's space: the hand that comes down on the handle, and
// the one that comes up at it with its fingertip on the handle's middle.
constexpr Vec2 kHandleHint{100, 125};
constexpr Vec2 kHandleHintFromBelow{145, -33};
constexpr Vec2 kSpoonBowl{85, 44};

// Where on the screen a full spoon may lie, with the hand on it in sight and clear of the banner
// and the buttons.
constexpr Vec2 kLowestStay{0, 250};
constexpr Vec2 kHighestStay{580, 820};
// And no higher than this, from the mouth, so that the hand that comes up at its handle stays
// under her nose.
constexpr double kHighestFromMouth = -60;

}  // namespace

Feeding::Feeding(RecipeScene& scene, Params params)
    : Step(scene),
      params_(std::move(params)),
      spoon(*params_.spoon),
      rest_(spoon.position()),
      spoonProxy(scene.addMarker("detectSpr_img.png", rest_)) {}

bool Feeding::isFull() const {
    return spoon.opacity() == DippingSpoon::kLoaded;
}

Vec2 Feeding::fromMouth(Vec2 offset) const {
    return params_.mouthTarget->position() + offset * scene.scaleMin;
}

void Feeding::arm() {
    spoon.setTag(Tag::Active);
    scene.ArrowMove(isFull() ? Hint{atHandle(kHandleHintFromBelow), kHandFromBelow}
                             : Hint{atHandle(kHandleHint), kHandRotation});
    scene.TouchStatus(true);
}

Vec2 Feeding::atHandle(Vec2 hint) const {
    return spoon.position() + hint * scene.scaleMin;
}

Action Feeding::armAgain() {
    return call([this] { arm(); });
}

void Feeding::touchBegan(Vec2 point) {
    if (spoon.tag() == Tag::Active && spoon.isAt(point)) {
        scene.ToolTapCommon(isFull() ? Hint{fromMouth(kMouthHint), kHandFromBelow}
                                     : Hint{fromMouth(kBowlHint), kHandRotation});
    }
}

void Feeding::touchMoved(Vec2 point) {
    spoon.setPosition(point);
    spoonProxy->setPosition(point);
    const Vec2 circle = fromMouth(isFull() ? kMouthCircle : kBowlPoint);
    const double gap = (spoonProxy->boundingBox().nearestTo(circle) - circle).length();
    if (scene.grip().hasArrived(gap <= kReach * scene.scaleMin,
                                isFull() ? Thing{params_.mouthTarget} : params_.bowl)) {
        scene.useTool(spoon);
        isFull() ? feed() : fill();
    }
}

void Feeding::fill() {
    const Vec2 inBowl = fromMouth(kBowlPoint);
    playClick();
    spoon.setOpacity(DippingSpoon::kLoaded);
    spoon.setPosition(inBowl);
    spoon.run(sequence(moveTo(0.5, inBowl - Vec2{10, 10} * scene.scaleMin), moveTo(0.5, inBowl),
                       armAgain()));
    params_.spoonSoup->run(fadeTo(0.5, kOpaque));
    params_.onFill();
}

void Feeding::feed() {
    const Action sparkle = call([this] { scene.DelayParticle(Burst::Sparkle, spoon, kSpoonBowl); });
    const Action putDown =
        sequence(moveTo(kReturnSeconds, rest_), call([this] { scene.TouchStatus(true); }));
    ++biteCount;
    spoon.setOpacity(DippingSpoon::kEmpty);
    spoon.setPosition(fromMouth(kMouthPoint));
    spoon.run(sequence(rotateTo(0.5, -10), sparkle, rotateTo(0.5, 10), rotateTo(0.5, 0),
                       biteCount < kSpoonfuls ? armAgain() : putDown));
    params_.spoonSoup->run(fadeTo(0.75, 0));
    params_.onFeed(biteCount);
}

void Feeding::release() {
    if (isFull()) {
        const Vec2 highest = scene.onScreen(kHighestStay);
        const Rect room =
            Rect::between(scene.onScreen(kLowestStay),
                          {highest.x, std::min(highest.y, fromMouth({0, kHighestFromMouth}).y)});
        spoon.setPosition(room.nearestTo(spoon.position()));
        arm();
    } else {
        scene.hideHand();
        spoon.run(sequence(moveTo(kEntrySeconds, rest_), armAgain()));
    }
}

}  // namespace mirabun
