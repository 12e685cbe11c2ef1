/*
 * Plays at random to shake out faults, drawing each choice from one seeded generator. A fit is a
 * run of weighted acts, which press, drag and lift two fingers through checks that keep them off
 * forbidden buttons. Each finger's last accepted place outlives the act, so one act may leave a
 * finger down and a later one drag or lift it. Broken rules are thrown as runtime errors, from the
 * per-frame check as well as from the fit itself.
 */
#include "support/Toddler.h"

#include <utility>

#include "recipes/template/Step.h"

namespace mirabun {
namespace {

// An exclusive bound: a fit has 0 to 39 acts.
constexpr int kLongestFit = 40;
constexpr std::array kButtons{"BT_", "nutrition_board_icon", "play.png", "privacy.png"};

}  // namespace

Toddler::Toddler(const DriverOptions& options)
    : Player(options), size_(options.size), random_(options.seed) {}

void Toddler::frame() {
    const Node* before = director().scene();
    Player::frame();
    const bool changing = director().isChanging();
    // A scene counts as reached on the frame when a change ends, or when the scene was swapped
    // with no change under way. While one runs, the exchange is skipped and the flag is set again
    // below.
    const bool arrived =
        !changing && (std::exchange(wasChanging_, false) || director().scene() != before);
    wasChanging_ = changing;
    if (arrived && !loops().empty()) {
        throw std::runtime_error(loops().front() + " goes on sounding in " + scene());
    }
}

double Toddler::between(double low, double high) {
    return mix(low, high, static_cast<double>(random_()) / std::mt19937::max());
}

Vec2 Toddler::anywhere() {
    return {between(0, size_.width), between(0, size_.height)};
}

// On the tool in use, on the last one used or on what the hand points at, if there is such a thing.
Vec2 Toddler::somewhereTempting() {
    std::vector<NodeInfo> things = seen("");
    std::erase_if(things, [](const NodeInfo& node) {
        return node.tag != Tag::Active && node.tag != Tag::Used;
    });
    // Even with a tool or hand about, one draw in four goes anywhere.
    if (things.empty() || below(4) == 0) {
        return anywhere();
    }
    const Rect box = things[below(things.size())].box;
    return box.low() + Vec2{between(0, box.width), between(0, box.height)};
}

// Looks before it finds, as a picture may be absent. BT_YES is barred whatever mayLeave says.
bool Toddler::isForbidden(Vec2 point) const {
    const auto isOn = [&](const char* picture) {
        return sees(picture) && find(picture).box.contains(point);
    };
    return isOn("BT_YES") || ((isOn("BT_Home") || isOn("BT_No_now")) && !mayLeave());
}

// A refused press leaves the finger's stored place as it was, so the lift that follows goes to the
// old place.
void Toddler::press(Vec2 point, int finger) {
    if (!isForbidden(point)) {
        down(fingers_[finger] = point, finger);
    }
}

void Toddler::moveFinger(Vec2 point, int finger) {
    if (!isForbidden(point)) {
        move(fingers_[finger] = point, finger);
    }
}

void Toddler::scribble(int finger) {
    const Vec2 from = fingers_[finger];
    const Vec2 to = anywhere();
    // From 1 to 12 strides: with 4, the finger goes to 0.25, 0.5, 0.75 and 1 of the way, skipping
    // forbidden points.
    const double strides = 1 + below(12);
    for (double stride = 1; stride <= strides; ++stride) {
        moveFinger(mix(from, to, stride / strides), finger);
    }
}

// Straight to where the hand is, which now and then does the step.
void Toddler::carryTool() {
    const int finger = below(2);
    press(somewhereTempting(), finger);
    if (sees("Indication_Hand.png")) {
        moveFinger(centreOf("Indication_Hand.png") - Vec2{0, between(0, size_.height / 5)}, finger);
    }
}

void Toddler::pressButton() {
    std::vector<NodeInfo> buttons;
    for (const char* start : kButtons) {
        std::ranges::copy(seen(start), std::back_inserter(buttons));
    }
    if (!buttons.empty()) {
        const int finger = below(2);
        press(buttons[below(buttons.size())].box.centre(), finger);
        up(fingers_[finger], finger);
    }
}

void Toddler::act() {
    const int finger = below(2);
    const auto tapHere = [&](Vec2 point) {
        press(point, finger);
        up(fingers_[finger], finger);
    };
    // Weights, not percentages: they add up to 32, so a weight of 4 comes up one time in eight.
    const std::pair<int, Callback> acts[] = {
        {4, [&] { tapHere(somewhereTempting()); }},
        {3, [&] { tapHere(fingers_[finger]); }},
        {4, [&] { press(somewhereTempting(), finger); }},
        {3, [&] { up(fingers_[finger], finger); }},
        {4, [&] { scribble(finger); }},
        {2, [&] { carryTool(); }},
        {3, [&] { pressButton(); }},
        {2, [&] { sees("BT_Close") ? tapHere(centreOf("BT_Close")) : back(); }},
        {1, [&] { cancel(); }},
        {1,
         [&] {
             // The tap falls between the two calls, so it comes while the game is in the
             // background.
             background();
             tapHere(anywhere());
             foreground();
         }},
        {4, [&] { wait(between(0, 0.5)); }},
        {1, [&] { wait(between(0, 4)); }},
    };
    std::vector<int> weights;
    std::ranges::transform(acts, std::back_inserter(weights),
                           [](const auto& each) { return each.first; });
    acts[std::discrete_distribution(weights.begin(), weights.end())(random_)].second();
}

void Toddler::mash(const Condition& stop) {
    for (int left = below(kLongestFit); left > 0 && !stop(); --left) {
        act();
        if (seen("black_screen").size() > 1) {
            throw std::runtime_error("two pop-ups at once in " + scene());
        }
    }
}

// Fingers are lifted first, since a fit may end with some down. Dialogs are looked for anew at
// each check, so one that appears late is closed too.
void Toddler::calmDown(const Condition& stop) {
    cancel();
    waitUntil(
        [&] {
            for (const char* closer : {"BT_Close", "BT_No.png"}) {
                if (sees(closer)) {
                    tapOn(closer);
                }
            }
            return input() || stop();
        },
        "input after the mashing");
}

}  // namespace mirabun
