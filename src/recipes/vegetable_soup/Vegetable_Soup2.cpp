/*
 * Lays out a girl, a bowl of soup and a spoon, then leaves the play to a single Feeding step. The
 * soup surface is a child of the bowl's back, and the bowl's front is a separate sprite on a
 * higher layer. The sprites must exist before the steps are added, because the step takes the
 * pointers that addSprites stores.
 */
#include "recipes/vegetable_soup/Vegetable_Soup2.h"

#include "engine/Particles.h"
#include "recipes/vegetable_soup/Feeding.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr const char* kSurface = "Jq_screen4_ready_bowl_image.png";
constexpr double kBowlY = 377;
constexpr int kGirlZ = -1;
constexpr int kBowlFrontZ = 12;
constexpr int kSpoonZ = 16;
constexpr int kSpoonfulsForCamera = 4;

}  // namespace

// kBowlY is both the table's height and the bowl's own y, so changing it moves the two together.
// The ad function is handed over uncalled.
Vegetable_Soup2::Vegetable_Soup2()
    : FinalScene({.tableHeight = kBowlY,
                  .backdrop = Backdrop::Table,
                  .adAlways = AdmobHelper::loadAdmob,
                  .releaseStopsSounds = true}) {}

void Vegetable_Soup2::addSprites() {
    const Vec2 bowlPoint = onTable(384, kBowlY);
    Sprite* girl = addProp("girl_1.png", onTable(384, 701), kGirlZ);
    Sprite* bowlBack = addProp("Jq_screen4_ready_bowl.png", bowlPoint);
    soupSurface = addCentred(bowlBack, kSurface, 3);
    bowlFront = addProp("Jq_screen4_ready_bowl1.png", bowlPoint, kBowlFrontZ);
    addParticles(bowlFront, "smoke1.plist", {bowlFront->centre().x, 170})->setScale(0.6);
    spoon = addProp("Jq_spoon1.png", onTable(535, 300), kSpoonZ);

    GeneratingRenderTexture2({girl, bowlBack, spoon});
    // The soup sinks behind a window in a still picture, so it never shows outside its bowl.
    add<Snapshot>(kSnapshotZ, *this, std::vector<Node*>{girl, bowlBack})
        ->cutOut(kSurface, bowlPoint, 1.1 * scaleMin);
    addSign("tap_to_drink.png", {bowlBack, bowlFront});
}

void Vegetable_Soup2::addSteps() {
    const auto lowerSoup = [this] {
        // The move is relative, so repeated calls add up: three leave the surface 30 * scaleMin
        // lower.
        soupSurface->run(sequence(delay(0.3), moveBy(0.5, {0, -10 * scaleMin})));
    };
    const auto offerCamera = [this](int spoonfuls) {
        // Counts of 1 to 3 do nothing; 4 or more asks for the camera, again at each such call.
        if (spoonfuls >= kSpoonfulsForCamera) {
            revealCamera(0.5);
        }
    };
    addStep<Feeding>(
        Feeding::Params{.spoon = spoon,
                        .spoonSoup = addClearLayer(spoon, "Jq_spoon1_1.png"),
                        .bowl = {soupSurface, bowlFront},
                        .mouthTarget = addMarker("detect_hotizontal.png", onTable(384, 790)),
                        .onFill = lowerSoup,
                        .onFeed = offerCamera});
}

}  // namespace mirabun
