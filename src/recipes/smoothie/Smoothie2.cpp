/*
 * Queues a flavour that uses three of the ways into the jug: chopped pieces from a plate, a
 * spoonful from a bowl, and three pours. The tables here only describe the foods; the inherited
 * step methods turn them into sprites and actions.
 */
#include "recipes/smoothie/Smoothie2.h"

namespace mirabun {
namespace {

constexpr Spoonful kPeanutButter{.voice = "add penut butter.mp3",
                                 .inBowl = "smoothie1_penut_butter.png",
                                 .onSpoon = "sw1_spoon_butter.png",
                                 .inJug = "smoothie1_jug_peanut.png"};

// A powder, since it names a grain. Both pictures are the same because the container looks no
// different when open, and the pour point, angle and turn time are the defaults.
constexpr Pourable kCocoa{.voice = "add dark cocoa.mp3",
                          .restPicture = "smoothie1_cocoa.png",
                          .openPicture = "smoothie1_cocoa.png",
                          .inJug = "smoothie1_jug_cocoa.png",
                          .grain = "smoothie1_jug_cocoa1.png",
                          .spout = {17, 184}};

constexpr Pourable kChocolate{.voice = "add chocolate.mp3",
                              .restPicture = "smoothie1_chocolate.png",
                              .openPicture = "smoothie1_chocolate.png",
                              .inJug = "smoothie1_jug_chocolate.png",
                              .grain = "smoothie1_jug_chocolate1.png",
                              .spout = {10, 192}};

}  // namespace

Smoothie2::Smoothie2() : FlavourScene({.number = 2, .whooshDelay = 0.2}) {}

void Smoothie2::addIngredients() {
    addPlateStep(kBanana, kBananaInJug);
    addSpoonStep(kPeanutButter);
    addPourStep(kCocoa);
    // addPourStep returns the container, which makes the chocolate's own space the logged one.
    loggedSpace = addPourStep(kChocolate);
    addPourStep(kMilk);
}

}  // namespace mirabun
