/*
 * Builds the mixing scene as a row of steps: four plates of fruit, salt, pepper, then stirring.
 * `game.FruitGroup` selects the fruits and the bowl's pictures. One plate sprite serves all four
 * fruits, and each tipping reveals one heap in the bowl. Stirring then swaps the heaps for a
 * single mixed picture that changes as the strokes are counted. The sprites must exist before the
 * steps are added, because the steps capture them by value.
 */
#include "recipes/fruit_bowl/Fruit_Bowl2.h"

#include "engine/Files.h"
#include "recipes/fruit_bowl/fruits/FruitChain.h"
#include "recipes/template/Shaker.h"
#include "recipes/template/Stir.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

using FourFruits = std::array<Fruit, 4>;

// What each group's plates bring; not always in the order in which it was prepared.
constexpr std::array<FourFruits, kFruitGroups> kPlatefuls{{
    {Fruit::Kiwi, Fruit::Mango, Fruit::Watermelon, Fruit::Blueberry},
    {Fruit::Pineapple, Fruit::Grapes, Fruit::Banana, Fruit::Blackberry},
    {Fruit::Kiwi, Fruit::Strawberry, Fruit::Orange, Fruit::Blackberry},
}};

// All three are design points that go through `onTable`: the goal's marker, the place where the
// plate is put to be tipped, and the hint while it is held.
struct PlatePoints {
    Vec2 marker;
    Vec2 pourPoint;
    Vec2 heldHint;
};

// The index is shared: plate i takes fruit i of its group in `kPlatefuls` and reveals
// `bowlPieces[i]`, so the tables must keep the same length and order.
constexpr PlatePoints kPlates[] = {
    {{295, 420}, {278, 639}, {285, 533}},
    {{392, 298}, {389, 544}, {396, 408}},
    {{387, 515}, {389, 744}, {389, 610}},
    {{483, 420}, {472, 668}, {477, 524}},
};

constexpr Seasoning kPepperPot{.pictures = kPepper.pictures, .entryPicture = "sw1_pepper.png"};
constexpr Vec2 kSpoonParked{1305, 637};
constexpr int kSpoonZ = 4;
constexpr int kStirredInPepper = 150;

// The bowl's pictures are the four heaps, and then these.
enum MixStage { kUnmixed = 5, kHalfMixed, kMixed };
// Stirring ends after 3 * 15 = 45 counts. The picture changes at counts 1, 15 and 30, and the last
// 15 bring no further change.
constexpr int kCountsPerStage = 15;

std::string bowlPicture(int number) {
    return numbered("FB2_set", game.FruitGroup, numbered("_", number, ".png"));
}

// Groups count from 1 and the table from 0, hence the subtraction; `at` throws for a group outside
// 1 to 3. In group 2, plate index 2 is the banana, whose number is 7.
int fruitId(size_t plate) {
    return static_cast<int>(kPlatefuls.at(game.FruitGroup - 1)[plate]);
}

std::string platePicture(size_t plate) {
    return numbered("FB2_bowl1_", fruitId(plate), ".png");
}

}  // namespace

Fruit_Bowl2::Fruit_Bowl2()
    : RecipeScene({.tableHeight = 417,
                   .adAlways = AdmobHelper::loadChartBoost,
                   .Next_Wait = ScreenManager::onFruit_Bowl3}) {}

void Fruit_Bowl2::addSprites() {
    bowl = addProp("FB2_bowl.png", onTable(384, 417));
    // Heap pictures count from 1 to 4, but heap n is stored at index n - 1.
    for (int heap = 1; heap < kUnmixed; ++heap) {
        bowlPieces.push_back(addCentred(bowl, bowlPicture(heap)));
        bowlPieces.back()->setVisible(false);
    }
    mixPicture = addClearLayer(bowl, bowlPicture(kUnmixed));
    saltLayer = addClearLayer(mixPicture, "FB2_bowl_salt.png");
    pepperLayer = addClearLayer(mixPicture, "FB2_bowl_pepper.png");
    plate = addProp("FB2_bowl1.png", onTable(1434, 694));
    plate->setScale(0.9 * scaleMin);
    plateFruit = addCentred(plate, platePicture(0));
    loggedSpace = bowl;
}

void Fruit_Bowl2::addSteps() {
    for (size_t i = 0; i < std::size(kPlates); ++i) {
        addPlateStep(i);
    }
    addSeasoningSteps();
    addStirStep();
}

void Fruit_Bowl2::addPlateStep(size_t index) {
    // The previous tipping left the shared fruit sprite moved down and hidden, so picture,
    // position and visibility are all set anew for each plate.
    const auto fillPlate = [this, index] {
        plateFruit->setPicture(platePicture(index));
        plateFruit->setPosition(plate->centre());
        plateFruit->setVisible(true);
    };
    const auto tipPlate = [this, index, heap = bowlPieces[index]] {
        plate->setPosition(onTable(kPlates[index].pourPoint));
        plateFruit->run(sequence(moveBy(0.3, {0, -100}), hide()));
        heap->run(sequence(delay(0.3), show(), delay(0.2), praise(heap)));
        // The fruit drops for 0.3 s and hides just as its heap appears, with praise 0.2 s later.
        // The plate leaves after 1 s, and the next step starts only when it has arrived, so it is
        // refilled away from the bowl.
        plate->run(sequence(delay(1), moveTo(kReturnSeconds, onTable(1134, 694)), nextStep()));
    };
    const Tool tool{
        .sprite = plate,
        .rest = onTable(634, 694),
        .hint = {onTable(626, 855)},
        .goal = {{bowl}, onTable(kPlates[index].marker), Hint{onTable(kPlates[index].heldHint)}},
        .onEnter = fillPlate};
    addStep<Drag>(tool, tipPlate).say(numbered("add_Fruit_", fruitId(index), ".mp3"));
}

void Fruit_Bowl2::addSeasoningSteps() {
    const Shaker shaker(*this, {{bowl}, onTable(399, 541), Hint{onTable(373, 599)}}, {});
    const Vec2 pourPoint = onTable(533, 581);
    shaker.addStep(kSalt, pourPoint, saltLayer).say("add salt.mp3");
    shaker.addStep(kPepperPot, pourPoint, pepperLayer).say("add pepper.mp3");
}

void Fruit_Bowl2::addStirStep() {
    const Tool spoon{.sprite = addProp("sw1_spon.png", onTable(kSpoonParked), kSpoonZ),
                     .rest = onTable(405, 637),
                     .hint = {onTable(379, 703), 180},
                     .goal = {{bowl}, onTable(400, 421)},
                     .restPicture = "sw1_spon.png"};
    // The spoon is parked at the point where it was created.
    addStep<Stir>(spoon, Stir::Params{.box = onTable({309, 427}, {559, 686}),
                                      .mixLayer = mixPicture,
                                      .strokePicture = "sw1_spon1.png",
                                      .endCount = 3 * kCountsPerStage,
                                      .park = onTable(kSpoonParked),
                                      .onCount = [this](int count) { onStirCount(count); }});
}

// The tests are for exact counts, so the stages rely on being called for 1, 15 and 30; a count
// that was passed over would leave its picture out.
void Fruit_Bowl2::onStirCount(int count) {
    if (count == 1) {
        mixPicture->setOpacity(kOpaque);
        for (Sprite* heap : bowlPieces) {
            heap->setVisible(false);
        }
    } else if (count == kCountsPerStage) {
        mixPicture->setPicture(bowlPicture(kHalfMixed));
        // The salt vanishes at the half-mixed stage, while the pepper stays visible at opacity 150
        // through the fully mixed one.
        saltLayer->setOpacity(0);
        pepperLayer->setOpacity(kStirredInPepper);
    } else if (count == 2 * kCountsPerStage) {
        mixPicture->setPicture(bowlPicture(kMixed));
    }
}

}  // namespace mirabun
