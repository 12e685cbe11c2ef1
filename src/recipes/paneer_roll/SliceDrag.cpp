/*
 * Lets a touch on a small slice pick up the large one, which jumps to the finger while the small
 * one hides. Letting go undoes the swap, and a drop makes it final.
 */
#include "recipes/paneer_roll/SliceDrag.h"

namespace mirabun {

void SliceDrag::touchBegan(Vec2 point) {
    const auto slice = std::ranges::find_if(plateSlices, [point](const Sprite* each) {
        return each->tag() == kOffered && each->isAt(point);
    });
    if (slice != plateSlices.end() && tool.sprite->tag() == Tag::Active && !scene.isToolPicked()) {
        pick();
        pickedSlice = *slice;
        pickedSlice->setVisible(false);
        tool.sprite->setPosition(point);
    }
}

void SliceDrag::release() {
    // Used fails the Active test in touchBegan, so the slice cannot be picked again on its way
    // back.
    tool.sprite->setTag(Tag::Used);
    tool.sprite->run(sequence(moveTo(kReturnSeconds, tool.rest), moveTo(0, scene.onScreen(kParked)),
                              call([this] { pickedSlice->setVisible(true); }), scene.armStep()));
}

void SliceDrag::drop() {
    tool.sprite->setVisible(false);
    pickedSlice->setTag(kWithheld);
    Drag::drop();
}

}  // namespace mirabun
