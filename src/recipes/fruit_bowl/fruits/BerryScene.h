#pragma once

#include "recipes/fruit_bowl/fruits/FruitScene.h"

namespace mirabun {

// The last fruit of a group: two berries, each halved and carried into the bowl, and then Next.
class BerryScene : public FruitScene {
public:
    struct Table {
        Vec2 home;
        const char* whole;
        const char* halved;
        // In the bowl's space.
        Vec2 secondInBowl;
    };

protected:
    BerryScene(Fruit fruit, const Table& table) : FruitScene(fruit, table.home), table_(table) {}

private:
    void addSprites() override;
    void addSteps() override;
    void addHalvingStep();
    void onStepsDone() override { RecipeScene::onStepsDone(); }

    const Table table_;
};

}  // namespace mirabun
