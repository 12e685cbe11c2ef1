#pragma once

#include "recipes/template/RecipeScene.h"

namespace mirabun {

enum class Entry { SlidesIn, InPlace };

// Something to be dragged in a step.
struct Tool {
    Sprite* sprite = nullptr;
    // Where it waits, and goes back to when it is let go.
    Vec2 rest;
    // The centre of the box that it must meet.
    Vec2 target;
    Hint hint;
    // While the tool is held; the hand hides if there is none.
    std::optional<Hint> heldHint;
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

// The player drags a tool until it meets its target; let go earlier, it goes back. The base of all
// gestures with a held tool.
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
    // The tool has met its target, and input is off.
    virtual void drop() { onDrop_(); }
    bool isOnTarget() const { return tool.sprite->meets(*scene.dropZone); }
    // An empty name changes nothing.
    void showPicture(const std::string& picture) const;

    Tool tool;

private:
    Callback onDrop_;
};

// The player takes one of several pieces off a holder, which is the tool, and drags it to the
// target.
class PieceDrag : public Drag {
public:
    struct Piece {
        Sprite* sprite;
        Vec2 home;
    };

    // The pieces slide in with the holder. One that is dropped is never taken again.
    PieceDrag(RecipeScene& scene, Tool holder, std::vector<Piece> pieces,
              std::function<void(Sprite* piece)> onDrop);

    void enter() override;
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void release() override;

private:
    std::vector<Piece> pieces_;
    std::function<void(Sprite*)> onDrop_;
    Piece held_{};
    int restZ_ = 0;
};

}  // namespace mirabun
