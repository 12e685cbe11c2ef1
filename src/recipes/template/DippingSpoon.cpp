/*
 * Gives a dragged spoon two uses of a touch: the first dips it, and later ones drag it. The
 * sprite's opacity holds that state, so nothing else may change it.
 */
#include "recipes/template/DippingSpoon.h"

namespace mirabun {

void DippingSpoon::pick() {
    tool.sprite->opacity() == kLoaded ? Drag::pick() : dip();
}

void DippingSpoon::dip() {
    Sprite& spoon = *tool.sprite;
    playClick();
    spoon.setOpacity(kLoaded);
    spoon.setTag(Tag::Used);
    scene.hideHand();
    if (params_.dipClosesInput) {
        scene.TouchStatus(false);
    }
    if (params_.dipWhooshes) {
        DelaySound(Sound::Whoosh);
    }
    const double seconds = params_.dipSeconds;
    const Vec2 bottom = spoon.position() + params_.dipOffset.value_or(scene.onScreen(-10, -10));
    // Takes the position before the dip starts, so the spoon returns to where it was.
    const Action rise = moveTo(seconds, spoon.position());
    spoon.run(sequence(
        moveTo(seconds, bottom), call([this] { params_.load->setOpacity(kOpaque); }),
        params_.armsAtBottom ? sequence(scene.armStep(), rise) : sequence(rise, scene.armStep())));
    callIfSet(params_.onDip);
}

void DippingSpoon::drop() {
    // Emptied on dropping, so the next touch dips again.
    tool.sprite->setOpacity(kEmpty);
    Drag::drop();
}

void DippingSpoon::tipOut(const Tool& spoon, Node& load, Vec2 at, Action afterwards) {
    DelaySound(Sound::Whoosh);
    spoon.sprite->setPosition(at);
    // The load fades from 0.5 to 2.5 seconds, exactly while the spoon is held tilted; `afterwards`
    // runs once it is back at rest.
    spoon.sprite->run(sequence(rotateTo(0.5, -10), delay(2), rotateTo(0.5, 0),
                               moveTo(kReturnSeconds, spoon.rest), std::move(afterwards)));
    load.run(sequence(delay(0.5), fadeTo(2, 0)));
}

}  // namespace mirabun
