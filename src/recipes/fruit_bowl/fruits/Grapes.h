#pragma once

#include "recipes/fruit_bowl/fruits/FruitScene.h"

namespace mirabun {

// The grapes are tapped off their stalk, one by one, and fly into the bowl.
class Grapes : public FruitScene {
public:
    static constexpr Fruit kFruit = Fruit::Grapes;

    Grapes();

private:
    class Picking;

    void addSprites() override;
    void addSteps() override;
    void pickAt(Vec2 point);
    void pick(size_t grape);

    // Each grape as it hangs on the bunch.
    std::vector<Sprite*> grapeOverlays;
    // The same grapes, loose. Each waits hidden where it hangs, and its box takes the tap.
    std::vector<Sprite*> flyingGrapes;
    Sprite* tapHand = nullptr;
    size_t grapesPicked = 0;
};

}  // namespace mirabun
