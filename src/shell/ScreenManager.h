/*
 * Declares the screen changes as static functions, so that those without parameters can be passed
 * around as plain Route pointers. What one screen has to tell the next goes through the shared
 * game state.
 */
#pragma once

#include "engine/Layer.h"

namespace mirabun {

using Route = void (*)();

// Every change of screen. A route taken while a change is under way does nothing.
class ScreenManager {
public:
    ScreenManager() = delete;

    // Without a fade.
    static void goToScene(Scene scene);
    // Needs no scene from the caller, so unlike goToScene it fits a Route.
    static void onSplash();

    // The menu routes fade for half a second.
    static void onLevelSelect();
    static void onLastScreen();

    // The recipe routes fade for a full second and mark the current screen as ScreenKind::Other.
    static void onSalad_Level1();
    static void onSalad_Level2();
    static void onSalad_Level3();
    static void onSalad_Level4();

    static void onSandwich_Level1();
    static void onSandwich_Level2();
    static void onSandwich_Level3();

    static void onPaneer_Roll1();
    static void onPaneer_Roll2();
    static void onPaneer_Roll3();
    static void onPaneer_Roll4();

    static void onVegetable_Soup1();
    static void onVegetable_Soup2();

    static void onSmoothie_Selection();
    static void onSmoothie1();
    static void onSmoothie2();
    static void onSmoothie3();
    static void onSmoothie4();
    static void onSmoothie5();
    static void onSmoothie6();
    static void onSmoothie_Level2();
    static void onSmoothie_Level3();

    static void onFruit_Bowl1();
    static void onFruit_Bowl2();
    static void onFruit_Bowl3();
};

}  // namespace mirabun
