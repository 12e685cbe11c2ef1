/*
 * Queues two foods that appear in place in the jug, one that falls from its mouth, then a spoonful
 * and a pour. Banana, yogurt and milk come from the shared ingredients.
 */
#include "recipes/smoothie/Smoothie3.h"

namespace mirabun {
namespace {

constexpr Chopped kKiwi{
    "smoothie1_kiwi",
    "add kiwi.mp3",
    {{{91, 112}, {178, 129}, {256, 120}, {185, 103}, {139, 99}, {229, 105}, {158, 110}}}};
constexpr PiecePoints kKiwiInJug{
    {{117, 86}, {143, 111}, {148, 69}, {98, 87}, {116, 118}, {176, 86}, {66, 95}}};

constexpr Chopped kSpinach{
    "smoothie1_spinch",
    "add spinch.mp3",
    {{{104, 130}, {175, 124}, {254, 109}, {136, 102}, {203, 133}, {140, 128}, {240, 127}}}};
// The heights follow the order of the steps: banana 40 to 83, kiwi 69 to 118, spinach 113 to 139.
// Reordering the steps would leave pieces hanging above a gap.
constexpr PiecePoints kSpinachInJug{
    {{101, 139}, {118, 135}, {168, 113}, {93, 128}, {126, 130}, {185, 117}, {57, 123}}};

}  // namespace

Smoothie3::Smoothie3() : FlavourScene({.number = 3}) {}

void Smoothie3::addIngredients() {
    addPlateStep(kBanana, kBananaInJug, Arrival::InPlace);
    addPlateStep(kKiwi, kKiwiInJug, Arrival::InPlace);
    addPlateStep(kSpinach, kSpinachInJug);
    addSpoonStep(kYogurt);
    addPourStep(kMilk);
}

}  // namespace mirabun
