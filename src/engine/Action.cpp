/*
 * Builds actions as closures that keep their own progress and are advanced by some seconds at a
 * time. `tween` carries the gradual changes and `instant` the immediate ones, while `sequence`,
 * `spawn` and `repeatForever` drive other actions through the same call. An empty answer means
 * still running; a number is time left over, which a following step can use in the same call.
 * Since progress lives in the closure, copying a half-run action copies its progress too.
 */
#include "engine/Action.h"

#include "engine/Sprite.h"

namespace mirabun {
namespace {

// Six steps of 1/60 s make 0.1 s, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

// Reads a value off the node when it starts; from then on `apply` gets it with the share done.
template <class Read, class Apply>
Action tween(double duration, Read read, Apply apply) {
    // Empty until the first advance, so in a sequence a tween sets out from where the step before
    // left the node.
    std::optional<std::invoke_result_t<Read, Node&>> start;
    return [=, elapsed = 0.0](const Actor& actor, double seconds) mutable -> Leftover {
        if (!start) {
            start = std::invoke(read, actor.node);
        }
        elapsed += seconds;
        const bool finished = elapsed >= duration - kTimeTolerance;
        apply(actor.node, *start, finished ? 1.0 : elapsed / duration);
        // The tolerance can finish a tween just short of its duration, hence the lower bound of
        // zero. With a duration of 0.1 and steps of 0.04, the third reaches 0.12 and hands on
        // 0.02.
        return finished ? Leftover(std::max(0.0, elapsed - duration)) : std::nullopt;
    };
}

template <class Apply>
Action instant(Apply apply) {
    return [apply](const Actor& actor, double seconds) -> Leftover {
        apply(actor.node);
        return seconds;
    };
}

// Ends exactly on the goal, so that a finished action can be told by its value.
template <class T>
T approach(T from, T to, double share) {
    return share == 1 ? to : mix(from, to, share);
}

}  // namespace

double linear(double share) {
    return share;
}

// Share 0.5 is time 1.375, so 0.375 into the first arc: 1 - 0.375 * 0.625, about 0.77. Share 1
// uses up all arcs and gives exactly 1, which `approach` needs to land on the goal.
double bounceOut(double share) {
    // A fall, then three arcs, each half as long as the one before. Time is in units of the fall.
    constexpr double kLength = 2.75;
    double time = share * kLength;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    for (const double arc : {1.0, 0.5, 0.25}) {
        if (time < arc) {
            return 1 - time * (arc - time);
        }
        time -= arc;
    }
    return 1;
}

Action moveTo(double seconds, Vec2 position, Easing easing) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, double share) {
        node.setPosition(approach(from, position, easing(share)));
    });
}

Action moveBy(double seconds, Vec2 offset) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, double share) {
        // Counted from the start and not from the current position, so any other change of
        // position during the move is overwritten.
        node.setPosition(from + offset * share);
    });
}

Action jumpTo(double seconds, Vec2 position, double height, int jumps) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, double share) {
        // Starts again from 0 at each landing and is 0 at share 1, so no lift remains at the goal.
        // With two jumps, share 0.25 gives 0.5, the top of the parabola, where the lift is the
        // full height.
        const double inJump = std::fmod(share * jumps, 1.0);
        const Vec2 lift{0, height * 4 * inJump * (1 - inJump)};
        node.setPosition(approach(from, position, share) + lift);
    });
}

Action scaleTo(double seconds, Vec2 scale, Easing easing) {
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, double share) {
        node.setScale(approach(from, scale, easing(share)));
    });
}

Action scaleTo(double seconds, double scale, Easing easing) {
    return scaleTo(seconds, {scale, scale}, easing);
}

Action rotateTo(double seconds, double degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, double from, double share) {
        node.setRotation(approach(from, degrees, share));
    });
}

Action rotateBy(double seconds, double degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, double from, double share) {
        node.setRotation(from + degrees * share);
    });
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, &Node::opacity, [=](Node& node, int from, double share) {
        node.setOpacity(static_cast<int>(std::lround(mix<double>(from, opacity, share))));
    });
}

Action progressTo(double seconds, double percent) {
    // A node of another kind throws std::bad_cast here, at the first advance and not when the
    // action is built.
    const auto read = [](Node& node) { return dynamic_cast<ProgressBar&>(node).percent(); };
    return tween(seconds, read, [=](Node& node, double from, double share) {
        dynamic_cast<ProgressBar&>(node).setPercent(approach(from, percent, share));
    });
}

Action drainTo(double seconds, double share) {
    const auto read = [](Node& node) { return dynamic_cast<Liquid&>(node).held(); };
    return tween(seconds, read, [=](Node& node, double from, double along) {
        dynamic_cast<Liquid&>(node).setHeld(approach(from, share, along));
    });
}

Action animate(double secondsEach, const std::vector<std::string>& pictures) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        steps.push_back(
            instant([=](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); }));
        steps.push_back(delay(secondsEach));
    }
    return sequence(std::move(steps));
}

Action delay(double seconds) {
    // A tween must read something from the node; the tag is read and ignored.
    return tween(seconds, &Node::tag, [](Node&, int, double) {});
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) { callIfSet(callback); });
}

Action after(double seconds, Callback callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action sequence(std::vector<Action> steps) {
    return
        [steps = std::move(steps), next = size_t{0}](const Actor& actor, double seconds) mutable {
            Leftover left = seconds;
            // Several steps can finish in one call. `stopped` is a reference, so a call-back that
            // stops the action also keeps the later steps from running.
            while (left && next < steps.size() && !actor.stopped) {
                left = steps[next](actor, *left);
                next += left ? 1 : 0;
            }
            return left;
        };
}

Action spawn(std::vector<Action> parts) {
    return [parts = std::move(parts)](const Actor& actor, double seconds) mutable -> Leftover {
        // Each part gets the same seconds, and the slowest decides: if the last two leave 0.4 and
        // 0.2, the answer is 0.2.
        double least = seconds;
        for (auto part = parts.begin(); part != parts.end() && !actor.stopped;) {
            const Leftover left = (*part)(actor, seconds);
            least = std::min(least, left.value_or(seconds));
            part = left ? parts.erase(part) : part + 1;
        }
        return parts.empty() ? Leftover(least) : std::nullopt;
    };
}

Action repeatForever(Action action) {
    // `action` itself is never run, so each round can start from an unused copy. With rounds of
    // 0.1, a call with 0.25 finishes two and leaves the third halfway.
    return [action, round = action, fresh = true](const Actor& actor,
                                                  double seconds) mutable -> Leftover {
        while (!actor.stopped) {
            const Leftover left = round(actor, seconds);
            const bool tookNoTime = left && fresh && *left >= seconds;
            fresh = left.has_value();
            if (left) {
                round = action;
                seconds = *left;
            }
            // A round of no length runs once a frame, not without end.
            if (!left || tookNoTime) {
                break;
            }
        }
        return std::nullopt;
    };
}

}  // namespace mirabun
