/*
 * Queues three chopped foods, then a powder and a liquid. Pineapple and mango are shared, with
 * shared places in the jug, so the carrot's places are fitted between them.
 */
#include "recipes/smoothie/Smoothie6.h"

namespace mirabun {
namespace {

constexpr Chopped kCarrot{
    "smoothie1_carrot",
    "add carrot.mp3",
    {{{106, 114}, {257, 108}, {169, 133}, {213, 120}, {135, 112}, {194, 112}, {154, 141}}}};
// Heights 85 to 104 fill the space between the pineapple, which ends at 67, and the mango, which
// starts at 104.
constexpr PiecePoints kCarrotInJug{
    {{167, 86}, {99, 94}, {145, 85}, {93, 98}, {171, 94}, {114, 104}, {71, 100}}};

// A turn time of 0 replaces the default half second, while the pour point and the angle of -50
// stay as they are.
constexpr Pourable kVanilla{.voice = "add vanilaa.mp3",
                            .restPicture = "smoothie1_vanilla.png",
                            .openPicture = "smoothie1_vanilla1.png",
                            .inJug = "smoothie1_jug_vanilla.png",
                            .grain = "smoothie1_jug_vanilla1.png",
                            .spout = {17, 184},
                            .turnSeconds = 0};

// It has no grain and so pours as a liquid, from its own pour point and at a steeper angle than
// the vanilla.
constexpr Pourable kCoconut{.voice = "add coconut.mp3",
                            .restPicture = "smoothie1_coconut.png",
                            .openPicture = "smoothie1_coconut1.png",
                            .inJug = "smoothie1_jug_coconut.png",
                            .spout = {-3, 230},
                            .pourPoint = {332, 641},
                            .angle = -60};

}  // namespace

Smoothie6::Smoothie6() : FlavourScene({.number = 6}) {}

void Smoothie6::addIngredients() {
    addPlateStep(kPineapple, kPineappleInJug);
    addPlateStep(kCarrot, kCarrotInJug, Arrival::InPlace);
    addPlateStep(kMango, kMangoInJug);
    addPourStep(kVanilla);
    addPourStep(kCoconut);
}

}  // namespace mirabun
