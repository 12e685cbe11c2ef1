#pragma once

#include "recipes/fruit_bowl/fruits/FruitScene.h"

namespace mirabun {

// A fruit that is cut downwards, then across, and carried into the bowl.
class ChoppingScene : public FruitScene {
public:
    struct Table {
        Vec2 home;
        const char* whole;
        const char* halved;
        const char* chopped;
        // In the hand and in the bowl.
        const char* carried;
        Cut down;
        Cut across;
        Vec2 fruitHint = kFruitHint;
        // In the bowl's space.
        Vec2 inBowl;
    };

protected:
    ChoppingScene(Fruit fruit, const Table& table) : FruitScene(fruit, table.home), table_(table) {}

private:
    void addSprites() override;
    void addSteps() override;

    const Table table_;
};

}  // namespace mirabun
