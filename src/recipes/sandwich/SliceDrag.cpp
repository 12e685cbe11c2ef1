/*
 * Swaps a lying slice for a carried one on touch, and uses tags to decide when it may be taken.
 */
#include "recipes/sandwich/SliceDrag.h"

namespace mirabun {

void SliceDrag::arm() {
    scene.ArrowMove(tool.hint);
    lying_.setVisible(true);
    carried_.setTag(Tag::Active);
}

void SliceDrag::touchBegan(Vec2 point) {
    if (carried_.tag() == Tag::Active && tool.sprite->isAt(point) && !scene.isToolPicked()) {
        pick();
        lying_.setVisible(false);
        carried_.setVisible(true);
        carried_.setPosition(point);
    }
}

void SliceDrag::touchMoved(Vec2 point) {
    carried_.setPosition(point);
    if (carried_.meets(*scene.dropZone)) {
        scene.useTool(carried_);
        drop();
    }
}

void SliceDrag::release() {
    // With this tag touchBegan ignores the slice on its way back, until arm makes it Active again.
    carried_.setTag(Tag::Used);
    carried_.run(sequence(moveTo(kReturnSeconds, tool.rest), hide(), scene.armStep()));
}

}  // namespace mirabun
