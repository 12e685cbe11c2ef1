/*
 * Supplies the first flavour's pictures, voices and piece positions, and queues its steps through
 * FlavourScene. The order of the calls is the order of the recipe, and the jug targets are laid
 * out to match it: each food piles up on the one before.
 */
#include "recipes/smoothie/Smoothie1.h"

namespace mirabun {
namespace {

constexpr Chopped kCucumber{
    "smoothie1_cucu",
    "add cucumber.mp3",
    {{{103, 107}, {185, 108}, {262, 114}, {138, 120}, {213, 102}, {108, 108}, {204, 143}}}};
// Paired by index with the plate points: the first piece lies at {103, 107} on the plate and ends
// at {128, 83} in the jug.
constexpr PiecePoints kCucumberInJug{
    {{128, 83}, {124, 50}, {182, 69}, {74, 71}, {170, 44}, {129, 42}, {84, 47}}};

constexpr Chopped kMint{
    "smoothie1_mint",
    "add mint.mp3",
    {{{122, 132}, {174, 120}, {260, 126}, {77, 133}, {161, 122}, {270, 118}, {167, 148}}}};
constexpr PiecePoints kMintInJug{
    {{131, 100}, {160, 137}, {125, 91}, {59, 109}, {109, 108}, {164, 111}, {97, 117}}};

constexpr Chopped kApple{
    "smoothie1_apple",
    "add green apple.mp3",
    {{{114, 110}, {204, 101}, {267, 120}, {166, 107}, {222, 97}, {225, 138}, {93, 121}}}};
constexpr PiecePoints kAppleInJug{
    {{103, 139}, {184, 148}, {119, 153}, {86, 151}, {179, 168}, {125, 157}, {66, 142}}};

constexpr Chopped kAvocado{
    "smoothie1_avocado",
    "add avocado.mp3",
    {{{114, 115}, {176, 112}, {265, 110}, {98, 131}, {151, 101}, {229, 105}, {177, 145}}}};
constexpr PiecePoints kAvocadoInJug{
    {{134, 191}, {73, 165}, {171, 162}, {97, 166}, {200, 179}, {129, 180}, {65, 183}}};

// The ice lies highest, at heights 187 to 199; the cucumber at the bottom reaches only 83.
constexpr PiecePoints kIceInJug{
    {{104, 192}, {147, 187}, {83, 187}, {144, 191}, {185, 188}, {107, 198}, {55, 199}}};

}  // namespace

Smoothie1::Smoothie1() : FlavourScene({.number = 1}) {}

void Smoothie1::addIngredients() {
    addPlateStep(kCucumber, kCucumberInJug);
    addPlateStep(kMint, kMintInJug);
    addPlateStep(kApple, kAppleInJug);
    addPlateStep(kAvocado, kAvocadoInJug);
    addPlateStep(kIce, kIceInJug);
    addHoneyStep();
    // The optional is read without a check, so the blender must exist before addIngredients runs.
    loggedSpace = blender->mixerBase;
}

}  // namespace mirabun
