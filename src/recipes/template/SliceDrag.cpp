/*
 * Swaps a slice lying on a plate for a larger one while it is held: arming shows the lying slice,
 * and a touch on the handle hides it and shows the tool at the finger.
 */
#include "recipes/template/SliceDrag.h"

namespace mirabun {

SliceDrag::SliceDrag(RecipeScene& scene, Tool carried, const Params& params)
    : Drag(scene, std::move(carried), params.onDrop), params_(params) {
    tool.sprite->setVisible(false);
}

void SliceDrag::enter() {
    scene.dropZone->setPosition(tool.goal.marker);
    params_.plate->run(sequence(moveTo(kEntrySeconds, tool.rest), scene.armStep()));
}

void SliceDrag::arm() {
    Drag::arm();
    tool.sprite->setVisible(false);
    params_.lying->setVisible(true);
}

void SliceDrag::touchBegan(Vec2 point) {
    // The hit test uses the handle, as the tool itself is hidden until it is picked.
    if (tool.sprite->tag() == Tag::Active && params_.handle->isAt(point) && !scene.isToolPicked()) {
        pick();
        params_.lying->setVisible(false);
        tool.sprite->setVisible(true);
        tool.sprite->setPosition(point);
    }
}

}  // namespace mirabun
