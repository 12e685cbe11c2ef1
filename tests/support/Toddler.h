#pragma once

#include <random>

#include "driver/Player.h"

namespace mirabun {

// A player who also mashes the screen: taps, scribbles, two fingers, cancelled touches, the back
// key, the menu, the background. What must hold at every moment is checked every frame.
class Toddler : public Player {
public:
    explicit Toddler(const DriverOptions& options);

    // A fit of random acts, which is cut short when the condition holds.
    void mash(const Condition& stop);
    // Lifts all fingers, closes a dialog if one is up, and waits for input or the condition.
    void calmDown(const Condition& stop);

    // Whether it may press the buttons that leave a recipe. It never quits the game.
    Condition mayLeave = [] { return true; };

private:
    void frame() override;
    void act();
    void press(Vec2 point, int finger);
    void moveFinger(Vec2 point, int finger);
    void scribble(int finger);
    void carryTool();
    void pressButton();
    bool isForbidden(Vec2 point) const;
    Vec2 anywhere();
    Vec2 somewhereTempting();
    double between(double low, double high);
    int below(size_t count) { return static_cast<int>(random_() % count); }

    Size size_;
    std::mt19937 random_;
    std::array<Vec2, 2> fingers_{};
    bool wasChanging_ = false;
};

}  // namespace mirabun
