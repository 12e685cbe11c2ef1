#pragma once

#include "recipes/fruit_bowl/fruits/FruitScene.h"

namespace mirabun {

// A fruit that is sliced from right to left, one stroke a slice, and carried into the bowl.
class SlicingScene : public FruitScene {
public:
    struct Table {
        Vec2 home;
        // The start of the slices' picture names, which are numbered from the right.
        std::string slices;
        int firstSliceZ;
        std::vector<Cut> cuts;
        // The cut fruit, on the board and in the bowl.
        Fill pieces;
        Vec2 piecesHome = home;
    };

protected:
    SlicingScene(Fruit fruit, Table table)
        : FruitScene(fruit, table.home), table_(std::move(table)) {}

private:
    void addSprites() override;
    void addSteps() override;
    Thing uncutFruit() const override { return fruitSlices; }
    void pushAside(size_t slice);
    void showPieces();

    const Table table_;
    std::vector<Sprite*> fruitSlices;
};

}  // namespace mirabun
