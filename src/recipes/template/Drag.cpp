/*
 * Carries a tool under the finger towards its goal, and sends it back to rest if it is let go
 * before it arrives. The sprite's tag is the gate: arm() sets it to Active, without which no touch
 * picks the tool up, and release() sets it to Used until the step is armed again. Each move asks
 * the scene's grip whether the tool has arrived, and if so hands over to drop(). PieceDrag keeps
 * this cycle but moves a single piece, while the holder carries the tag.
 */
#include "recipes/template/Drag.h"

#include <ranges>

namespace mirabun {
namespace {

constexpr int kHeldPieceZ = 10;

}  // namespace

Drag::Drag(RecipeScene& scene, Tool tool, Callback onDrop)
    : Step(scene), tool(std::move(tool)), onDrop_(std::move(onDrop)) {}

void Drag::showPicture(const std::string& picture) const {
    if (!picture.empty()) {
        tool.sprite->setPicture(picture);
    }
}

void Drag::enter() {
    scene.dropZone->setPosition(tool.goal.marker);
    showPicture(tool.restPicture);
    callIfSet(tool.onEnter);
    if (tool.entry == Entry::SlidesIn) {
        tool.sprite->run(
            sequence(delay(tool.entryDelay), moveTo(kEntrySeconds, tool.rest), scene.armStep()));
    } else if (tool.entryDelay > 0) {
        scene.run(sequence(delay(tool.entryDelay), scene.armStep()));
    } else {
        scene.HandIndication();
    }
}

void Drag::arm() {
    scene.ArrowMove(tool.hint);
    tool.sprite->setTag(Tag::Active);
}

void Drag::touchBegan(Vec2 point) {
    if (tool.sprite->tag() == Tag::Active && tool.sprite->isAt(point) &&
        (tool.picksAgain || !scene.isToolPicked())) {
        pick();
    }
}

void Drag::pick() {
    // An action still running on the sprite would go on moving it against the finger.
    tool.sprite->stopAllActions();
    scene.ToolTapCommon(tool.goal.hint);
    showPicture(tool.heldPicture);
    callIfSet(tool.onPick);
}

void Drag::touchMoved(Vec2 point) {
    tool.sprite->setPosition(point);
    if (scene.grip().hasArrived(meetsMarker(), tool.goal.thing, tool.workingEnd)) {
        scene.useTool(*tool.sprite);
        drop();
    }
}

void Drag::release() {
    tool.sprite->setTag(Tag::Used);
    callIfSet(tool.onRelease);
    tool.sprite->run(sequence(moveTo(kReturnSeconds, tool.rest),
                              call([this] { showPicture(tool.restPicture); }), call(tool.onReturn),
                              scene.armStep()));
}

PieceDrag::PieceDrag(RecipeScene& scene, Tool holder, std::vector<Piece> pieces,
                     std::function<void(Sprite*)> onDrop)
    : Drag(scene, std::move(holder)), pieces_(std::move(pieces)), onDrop_(std::move(onDrop)) {}

void PieceDrag::enter() {
    Drag::enter();
    if (tool.entry == Entry::SlidesIn) {
        for (const Piece& piece : pieces_) {
            bringIn(piece.sprite, piece.home);
        }
    }
}

// The piece that is seen there. A touch beside them, in a margin or on the holder, takes the
// nearest.
const PieceDrag::Piece* PieceDrag::pieceAt(Vec2 point) const {
    const auto distance = [point](const Piece& piece) {
        return (piece.sprite->position() - point).length();
    };
    const Piece* nearest = nullptr;
    // Goes from the front piece to the back, so where two overlap, the upper one is returned at
    // once, even if a piece beside the touch was noted before. At equal distances the one further
    // forward stays.
    for (const Piece& piece : pieces_ | std::views::reverse) {
        if (piece.sprite->tag() == Tag::Placed) {
            continue;
        }
        if (piece.sprite->covers(point)) {
            return &piece;
        }
        const bool isBeside = piece.sprite->isAt(point) || tool.sprite->covers(point);
        if (isBeside && (!nearest || distance(piece) < distance(*nearest))) {
            nearest = &piece;
        }
    }
    return nearest;
}

void PieceDrag::touchBegan(Vec2 point) {
    const Piece* piece = pieceAt(point);
    if (piece && tool.sprite->tag() == Tag::Active && !scene.isToolPicked()) {
        held_ = *piece;
        // Read before the piece is raised, since release() has to give it back this depth.
        restZ_ = held_.sprite->z();
        held_.sprite->setZ(kHeldPieceZ);
        scene.ToolTapCommon(tool.goal.hint);
    }
}

void PieceDrag::touchMoved(Vec2 point) {
    held_.sprite->setPosition(point);
    if (scene.grip().hasArrived(held_.sprite->meets(*scene.dropZone), tool.goal.thing)) {
        scene.useTool(*tool.sprite);
        held_.sprite->setTag(Tag::Placed);
        onDrop_(held_.sprite);
    }
}

void PieceDrag::release() {
    // While the holder is Used, no other piece can be taken. The call after the move reads held_
    // and restZ_ only when it runs, and a new pick would have overwritten both.
    tool.sprite->setTag(Tag::Used);
    held_.sprite->run(sequence(moveTo(kReturnSeconds, held_.home),
                               call([this] { held_.sprite->setZ(restZ_); }), scene.armStep()));
}

}  // namespace mirabun
