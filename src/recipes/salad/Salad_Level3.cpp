/*
 * Fills a bowl from five plates, seasons it with salt and pepper, and stirs it. One plate sprite
 * serves all five ingredients, showing a different piece on each visit, while the matching piece
 * waits hidden in the bowl. Stirring then replaces the separate pieces with pictures of the
 * mixture. addSprites has to fill bowlPieces first, in the order of kIngredients, because
 * addPlateStep uses one index for both.
 */
#include "recipes/salad/Salad_Level3.h"

#include "engine/Files.h"
#include "recipes/template/Shaker.h"
#include "recipes/template/SideTool.h"
#include "recipes/template/Stir.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

// One row for each plate step, in the order they are played. The points are in three different
// spaces and cannot be compared: the egg slides from {114, 120} to {125, -80} on the plate, then
// appears at {318, 182} in the bowl.
struct Ingredient {
    const char* picture;
    // In the bowl's space.
    Vec2 inBowl;
    // In the plate's space: where it lies, and where it slides to.
    Vec2 onPlate;
    Vec2 offPlate;
    // On the table: the plate's marker, the hand meanwhile, and where the plate is tipped.
    Vec2 marker;
    Vec2 heldHint;
    Vec2 tipPoint;
};

// clang-format off
constexpr Ingredient kIngredients[] = {
    {"S_screen3_plate_egg.png",
     {318, 182}, {114, 120}, {125, -80},  {473, 330}, {462, 447}, {456, 512}},
    {"S_screen3_plate_carrot.png",
     {205, 136}, {114, 118}, {132, -92},  {350, 292}, {334, 413}, {337, 477}},
    {"S_screen3_plate_avocado.png",
     {145, 220}, {116, 114}, {115, -112}, {288, 382}, {289, 501}, {295, 578}},
    {"S_screen3_plate_red_capsicum.png",
     {219, 326}, {109, 119}, {121, -100}, {370, 479}, {372, 599}, {364, 673}},
    {"S_screen3_plate_onion.png",
     {301, 274}, {108, 120}, {94, -85},   {453, 427}, {469, 543}, {470, 606}},
};
// clang-format on
constexpr Vec2 kOverBowl{380, 595};
// How many counts of the stirring each picture of the mixture lasts.
constexpr int kCountsPerPicture = 15;

}  // namespace

Salad_Level3::Salad_Level3()
    : RecipeScene({.tableHeight = 365,
                   .adIfActive = AdmobHelper::loadAdmob,
                   .Next_Wait = ScreenManager::onSalad_Level4}) {}

void Salad_Level3::addSprites() {
    mixingBowl = addMixingBowl(*this);
    for (const Ingredient& ingredient : kIngredients) {
        bowlPieces.push_back(addSprite(mixingBowl, ingredient.picture, ingredient.inBowl));
        // Shown only when the plate is tipped in this ingredient's step.
        bowlPieces.back()->setVisible(false);
    }
    mixLayer = addClearLayer(mixingBowl, "S_screen3_bowl1.png");
    plate = addProp("S_screen1_plate.png", onTable(kPlateParked));
    loggedSpace = plate;
}

void Salad_Level3::addSteps() {
    for (size_t i = 0; i < std::size(kIngredients); ++i) {
        addPlateStep(i);
    }

    const Shaker shaker(*this, {{mixingBowl}, onTable(kOverBowl), Hint{onTable(373, 599)}},
                        {.turnBackSeconds = 0.3});
    const Vec2 pourPoint = onTable(533, 581);
    shaker.addStep(kSalt, pourPoint, addClearLayer(mixLayer, "S_screen3_bowl_salt.png"));
    shaker.addStep(kPepper, pourPoint, addClearLayer(mixLayer, "S_screen3_bowl_pepper.png"));

    const Stir::Params stirring{
        .mixLayer = mixLayer, .endDelay = 0, .onCount = [this](int count) { onStirCount(count); }};
    Stir::addBowlStep(*this, mixingBowl, onTable(kOverBowl), stirring);
}

void Salad_Level3::addPlateStep(size_t index) {
    const Ingredient& ingredient = kIngredients[index];
    Sprite* platePiece = addSprite(plate, ingredient.picture, ingredient.onPlate);
    // All five pieces are children of the same plate from the start, so each stays hidden until
    // its own step begins.
    platePiece->setVisible(false);
    Tool tool =
        sideTool(*this, plate,
                 {{mixingBowl}, onTable(ingredient.marker), Hint{onTable(ingredient.heldHint)}});
    tool.onEnter = [platePiece] { platePiece->setVisible(true); };
    // The reference to the ingredient outlives this call because kIngredients has static storage.
    addStep<Drag>(tool, [this, &ingredient, platePiece, bowlPiece = bowlPieces[index]] {
        plate->setPosition(onTable(ingredient.tipPoint));
        // The piece takes 0.5 seconds to leave the plate, and its copy in the bowl appears at that
        // moment. The plate waits until 1.2 seconds, and the next step begins only once it is
        // parked, ready to return with another piece.
        platePiece->run(sequence(moveTo(0.5, ingredient.offPlate), hide()));
        bowlPiece->run(sequence(delay(0.5), show(), delay(0.2), praise(bowlPiece)));
        plate->run(sequence(delay(1.2), moveTo(kReturnSeconds, onTable(kPlateParked)), nextStep()));
    });
}

void Salad_Level3::onStirCount(int count) {
    mixLayer->setOpacity(kOpaque);
    // Integer division sets the picture: counts below 15 give S_screen3_bowl1.png, 15 to 29 give
    // S_screen3_bowl2.png, and 30 starts the third.
    mixLayer->setPicture(numbered("S_screen3_bowl", 1 + count / kCountsPerPicture, ".png"));
    // The mixture now stands for the pieces, which would otherwise remain in the bowl unmixed.
    // Repeating this on later counts changes nothing.
    for (Sprite* piece : bowlPieces) {
        piece->setVisible(false);
    }
}

}  // namespace mirabun
