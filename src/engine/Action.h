#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace mirabun {

class Node;

using Callback = std::function<void()>;

inline void callIfSet(const Callback& callback) {
    if (callback) {
        callback();
    }
}

// What an action works on. A call-back may stop the very action that it is part of.
struct Actor {
    Node& node;
    const bool& stopped;
};

// Something a node does over time. An action is a value: each copy runs from the start on its own.
// Advanced by some seconds, it answers with the seconds it had no use for once it has finished.
using Leftover = std::optional<double>;
using Action = std::function<Leftover(const Actor&, double seconds)>;

// Maps the share of an action's time that has passed to the share of its way.
using Easing = double (*)(double);
double linear(double share);
double bounceOut(double share);

Action moveTo(double seconds, Vec2 position, Easing easing = linear);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 position, double height, int jumps);
Action scaleTo(double seconds, Vec2 scale, Easing easing = linear);
Action scaleTo(double seconds, double scale, Easing easing = linear);
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
// For a progress bar.
Action progressTo(double seconds, double percent);
// Moves a liquid's surface so that what it holds changes at an even pace, to a share of its vessel.
Action drainTo(double seconds, double share);
// For a sprite: shows each picture in turn for the given time.
Action animate(double secondsEach, const std::vector<std::string>& pictures);

Action delay(double seconds);
Action show();
Action hide();
Action removeSelf();
// An empty call-back does nothing.
Action call(Callback callback);

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> parts);
Action repeatForever(Action action);

template <class... Rest>
Action sequence(Action first, Action second, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

template <class... Rest>
Action spawn(Action first, Action second, Rest... rest) {
    return spawn(std::vector<Action>{std::move(first), std::move(second), std::move(rest)...});
}

// Waits, then calls back.
Action after(double seconds, Callback callback);

}  // namespace mirabun
