#pragma once

#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace mirabun {

class RecipeScene;

// The state of a tool or a piece, kept in its tag.
struct Tag {
    // Busy, or its step is done.
    static constexpr int Used = 9;
    // May be touched now.
    static constexpr int Active = 10;
    // A piece that has been put in its place.
    static constexpr int Placed = 99;
};

// A tool takes this long to slide onto the table, and this long to go back or away.
inline constexpr double kEntrySeconds = 0.7;
inline constexpr double kReturnSeconds = 0.5;

// Brings in a prop that belongs to a step without being its tool.
inline void bringIn(Node* prop, Vec2 to) {
    prop->run(moveTo(kEntrySeconds, to));
}

// The same, for later.
inline Callback slideIn(Node* prop, Vec2 to) {
    return [prop, to] { bringIn(prop, to); };
}

// The same for the pictures that together make one prop, such as a jar and its front.
inline Callback slideIn(std::vector<Node*> parts, Vec2 to) {
    return [parts = std::move(parts), to] {
        for (Node* part : parts) {
            bringIn(part, to);
        }
    };
}

// Starts such a prop on its way out, as a step of another node's sequence.
inline Action sendAway(Node* prop, Vec2 to) {
    return call([prop, to] { prop->run(moveTo(kReturnSeconds, to)); });
}

enum class HandMotion { Swipe = 1, Bob = 2, Stroke = 3 };

// Where the pointing hand is, and what it does there. At rotation 210 it points straight down.
struct Hint {
    Vec2 at;
    double rotation = 210;
    HandMotion motion = HandMotion::Bob;
};

// One thing that the player does. The scene calls `enter`, which brings the tool and ends in
// `HandIndication`; that calls `arm`. Then come the touches, and at last the step calls
// `ToolEntry`.
class Step {
public:
    explicit Step(RecipeScene& scene) : scene(scene) {}
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    virtual ~Step() = default;

    // The prompt, which is spoken once as the step begins.
    void say(std::string voice) { voice_ = std::move(voice); }
    const std::string& voice() const { return voice_; }

    virtual void enter() = 0;
    // Shows the hint and makes the tool active.
    virtual void arm() = 0;
    virtual void touchBegan(Vec2 point) = 0;
    // These two come only while a tool is held.
    virtual void touchMoved(Vec2) {}
    virtual void release() {}

protected:
    RecipeScene& scene;

private:
    std::string voice_;
};

}  // namespace mirabun
