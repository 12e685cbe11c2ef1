#pragma once

#include "recipes/fruit_bowl/fruits/FruitChain.h"
#include "recipes/template/KnifeStroke.h"

namespace mirabun {

// The base of the scenes that each prepare one fruit: the small bowl, the board, the knife, the
// steps of cutting and carrying, and the hand-over to the next fruit. Points are design points of
// the table unless they are said to be others.
class FruitScene : public RecipeScene {
public:
    struct Cut {
        // The knife's marker, and the hand while the knife is held.
        Vec2 mark;
        Vec2 hint;
        // The stroke that the knife then makes.
        Vec2 from;
        Vec2 to;
    };

protected:
    // What lies in the small bowl once it has landed there.
    struct Fill {
        std::string picture;
        // In the bowl's space.
        Vec2 at;
        double scale;
    };

    // Above the knife.
    static constexpr int kCarriedZ = 12;
    // Where the knife waits between strokes: below the hand, with the fingertip just above its
    // point.
    static constexpr Vec2 kKnifeRest{670, 265};
    static constexpr Vec2 kFruitHint{429, 532};
    // From the last stars to the next fruit.
    static constexpr double kHandOverSeconds = 2;

    struct Carry {
        // On the screen: where the fruit lies, if that is not its home.
        std::optional<Vec2> rest;
        Vec2 hint = kFruitHint;
        // Optional: the fruit's pictures on the board and in the hand.
        std::string restPicture;
        std::string heldPicture;
        int z = kCarriedZ;
        // Which of the bowl's fills the fruit becomes.
        size_t fill = 0;
        double pauseSeconds = kHandOverSeconds;
    };

    FruitScene(Fruit fruit, Vec2 home);

    // The place on the screen of a point that belongs to the fruit at its home. A wide screen
    // spreads the points of the table further than it scales the fruit.
    Vec2 onFruit(Vec2 design) const { return onTableBy(designHome_, design); }

    // The bowl, the knife and the fruit wait beside the screen.
    void addBowl(const std::vector<Fill>& fills, double y = 672);
    void addChoppingBoard();
    void addKnife();
    void addFruit(const std::string& picture);
    void slideBowlIn();
    void slideFruitIn();

    // What lies under the knife.
    virtual Thing uncutFruit() const { return {fruitSprite}; }
    // Of the tool and the stroke, the knife and all points are filled in. The knife waits at the
    // rest, a design point of the table.
    void addCutStep(const Cut& cut, Tool tool, KnifeStroke::Params stroke,
                    Vec2 knifeRest = kKnifeRest);
    // The bowl comes, and the player carries the fruit into it.
    void addCarryStep(const Carry& carry);

    void onStepsDone() override { Next_Wait(); }

    // On the screen.
    const Vec2 fruitHome;
    Sprite* fruitSprite = nullptr;
    Sprite* knife = nullptr;
    Sprite* bowlBack = nullptr;
    std::vector<Sprite*> bowlFill;

private:
    Vec2 fruitParked() const { return {-500 * scaleX, fruitHome.y}; }
    void Next_Wait();

    const Fruit fruit_;
    const Vec2 designHome_;
    Sprite* bowlFront = nullptr;
};

}  // namespace mirabun
