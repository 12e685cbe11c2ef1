#pragma once

#include "engine/Sprite.h"

namespace mirabun {

// The pictures that together show what a tool goes to, such as a jug's front and back.
using Thing = std::vector<Sprite*>;

// The finger that holds a tool, and the one rule by which the tool is taken from it.
class Grip {
public:
    // `unit` is the length of a design unit on the screen.
    Grip(const Node& hintHand, double unit) : hintHand_(hintHand), unit_(unit) {}

    // A finger has come down, and may have picked a tool up.
    void begin(const Touch& touch);
    // False for the move of any other finger.
    bool follow(const Touch& touch);

    // Whether the tool has arrived: it meets its step's marker, the finger is close to the pointing
    // fingertip, or the finger is on the thing. A long tool is also on it anywhere from the finger
    // to its working end, which lies so many design units away. A tool that has only been picked up
    // has not arrived, wherever it is.
    bool hasArrived(bool meetsMarker, const Thing& thing, Vec2 workingEnd = {}) const;

private:
    bool isAtFingertip() const;
    bool isOn(const Thing& thing, Vec2 workingEnd) const;

    const Node& hintHand_;
    const double unit_;
    Touch began_;
    Vec2 point_;
    bool carried_ = false;
};

}  // namespace mirabun
