#pragma once

#include <array>

#include "engine/Geometry.h"

namespace mirabun {

// Where each of a plate's pieces lies. The first ends on top in the jug, and leaves the plate last.
using PiecePoints = std::array<Vec2, 7>;

// Something chopped, as it comes on the plate.
struct Chopped {
    // The start of the five pictures' names; for ice, the one picture's name.
    const char* pictures;
    const char* voice;
    // In the plate's space.
    PiecePoints onPlate;
    // The pieces are all alike, so each is turned a little further than the last.
    bool alike = false;
};

// Something soft that is spooned out of a bowl. All but the voice are pictures.
struct Spoonful {
    const char* voice;
    const char* inBowl;
    const char* onSpoon;
    const char* inJug;
};

// Something that is poured from a container.
struct Pourable {
    const char* voice;
    const char* restPicture;
    const char* openPicture;
    const char* inJug;
    // The picture of one grain of a powder; a liquid has none.
    const char* grain = nullptr;
    // In the container's space.
    Vec2 spout;
    // On the table.
    Vec2 pourPoint{380, 647};
    double angle = -50;
    double turnSeconds = 0.5;
};

// What goes into more than one smoothie.

inline constexpr Chopped kBanana{
    "smoothie1_banana",
    "add frozen banana.mp3",
    {{{105, 104}, {199, 94}, {275, 118}, {153, 141}, {228, 100}, {145, 88}, {214, 135}}}};
inline constexpr PiecePoints kBananaInJug{
    {{128, 83}, {124, 50}, {182, 69}, {74, 71}, {170, 40}, {129, 40}, {84, 40}}};

inline constexpr Chopped kPineapple{
    "smoothie1_pine",
    "add pineapple.mp3",
    {{{98, 119}, {163, 104}, {214, 99}, {269, 118}, {113, 105}, {183, 138}, {267, 104}}}};
inline constexpr PiecePoints kPineappleInJug{
    {{183, 67}, {145, 55}, {93, 63}, {174, 43}, {148, 43}, {119, 48}, {72, 54}}};

inline constexpr Chopped kMango{
    "smoothie1_mango",
    "add mango.mp3",
    {{{95, 124}, {165, 114}, {249, 112}, {126, 102}, {188, 107}, {276, 118}, {155, 112}}}};
inline constexpr PiecePoints kMangoInJug{
    {{153, 141}, {93, 133}, {144, 104}, {87, 117}, {184, 128}, {113, 124}, {64, 129}}};

inline constexpr Chopped kIce{
    .pictures = "smoothie1_ice.png",
    .voice = "add ice cube.mp3",
    .onPlate = {{{96, 114}, {171, 138}, {275, 108}, {161, 95}, {231, 134}, {221, 95}, {125, 103}}},
    .alike = true};

inline constexpr Spoonful kYogurt{.voice = "add greek yogurt.mp3",
                                  .inBowl = "smoothie1_greek_yogurt.png",
                                  .onSpoon = "sw1_spoon_yogurt.png",
                                  .inJug = "smoothie1_jug_yogurt.png"};

inline constexpr Pourable kMilk{.voice = "add milk.mp3",
                                .restPicture = "plorvy2_milk.png",
                                .openPicture = "plorvy2_milk1.png",
                                .inJug = "smoothie1_jug_milk.png",
                                .spout = {-20, 199},
                                .pourPoint = {322, 673},
                                .angle = -90};

}  // namespace mirabun
