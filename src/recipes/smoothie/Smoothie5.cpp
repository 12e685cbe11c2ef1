/*
 * Queues three chopped fruits, a spoonful of yogurt and a pour of milk, with the lid waiting
 * higher than the default, at 1800 instead of 1500.
 */
#include "recipes/smoothie/Smoothie5.h"

namespace mirabun {
namespace {

constexpr Chopped kOrange{
    "smoothie1_orange",
    "add orange.mp3",
    {{{100, 123}, {165, 113}, {244, 118}, {179, 120}, {123, 120}, {221, 113}, {183, 145}}}};
constexpr PiecePoints kOrangeInJug{
    {{169, 101}, {101, 100}, {126, 85}, {88, 84}, {180, 90}, {112, 83}, {80, 86}}};

}  // namespace

Smoothie5::Smoothie5() : FlavourScene({.number = 5, .capHeight = 1800}) {}

void Smoothie5::addIngredients() {
    addPlateStep(kPineapple, kPineappleInJug);
    addPlateStep(kOrange, kOrangeInJug);
    addPlateStep(kMango, kMangoInJug);
    addSpoonStep(kYogurt);
    addPourStep(kMilk);
}

// Replaces the inherited handler without calling it, so endTouch must be called here for the touch
// to be ended.
void Smoothie5::onTouchesEnded(Vec2 point) {
    endTouch(point);
}

}  // namespace mirabun
