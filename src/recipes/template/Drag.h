#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

enum class Entry { SlidesIn, InPlace };

// Where a held tool goes.
struct Goal {
    Thing thing;
    // The centre of the scene's `dropZone`.
    Vec2 marker;
    // The hand hides if there is none.
    std::optional<Hint> hint;
};

// Something to be dragged in a step.
struct Tool {
    Sprite* sprite = nullptr;
    // Where it waits, and goes back to when it is let go.
    Vec2 rest;
    Hint hint;
    Goal goal;
    // Of a long tool: from its middle to the end that it works with, in design units.
    Vec2 workingEnd;
    Entry entry = Entry::SlidesIn;
    double entryDelay = 0;
    // Each is optional: shown on entry and when back at rest, and shown while held.
    std::string restPicture;
    std::string heldPicture;
    // A second finger on the held tool clicks and points again.
    bool picksAgain = false;
    // As the step begins, when the tool is picked up, when it is let go, and when it is back.
    Callback onEnter;
    Callback onPick;
    Callback onRelease;
    Callback onReturn;
};

// The player drags a tool until it arrives at its goal; let go earlier, it goes back. The base of
// all gestures with a held tool.
class Drag : public Step {
public:
    // `onDrop` plays the rest of the step, and ends it with `ToolEntry`.
    Drag(RecipeScene& scene, Tool tool, Callback onDrop = {});

    void enter() override;
    void arm() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void release() override;

protected:
    // The finger has come down on the active tool.
    virtual void pick();
    // The tool has arrived, and input is off.
    virtual void drop() { onDrop_(); }
    bool meetsMarker() const { return tool.sprite->meets(*scene.dropZone); }
    // The first picture of the goal's thing.
    Sprite* vessel() const { return tool.goal.thing.front(); }
    // An empty name changes nothing.
    void showPicture(const std::string& picture) const;

    Tool tool;

private:
    Callback onDrop_;
};

// The player takes one of several pieces off a holder, which is the tool, and drags it to the
// goal.
class PieceDrag : public Drag {
public:
    struct Piece {
        Sprite* sprite;
        Vec2 home;
    };

    // The pieces, given from the back to the front, slide in with the holder. One that is dropped
    // is never taken again.
    PieceDrag(RecipeScene& scene, Tool holder, std::vector<Piece> pieces,
              std::function<void(Sprite* piece)> onDrop);

    void enter() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void release() override;

private:
    const Piece* pieceAt(Vec2 point) const;

    std::vector<Piece> pieces_;
    std::function<void(Sprite*)> onDrop_;
    Piece held_{};
    int restZ_ = 0;
};

}  // namespace mirabun
