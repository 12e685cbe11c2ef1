/*
 * Runs three steps on one slice of bread: a spoon drops filling on it, a knife spreads the
 * filling, and a second slice closes the sandwich. All sprites are made up front, and the steps
 * pass them on to each other. The dollop that the spoon step fades in is what the knife step thins
 * out and clears. The plain slice stays in place throughout, as the target of the first and last
 * steps and as the point from which Spread measures.
 */
#include "recipes/sandwich/Sandwich_Level2.h"

#include "recipes/sandwich/Spread.h"
#include "recipes/template/DippingSpoon.h"
#include "recipes/template/SliceDrag.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr Vec2 kSlicePoint{420, 393};
constexpr Vec2 kSliceHint{430, 603};
constexpr Vec2 kBowlParked{-500, 596};
constexpr Vec2 kSpoonParked{-500, 708};
// Level with the knife at rest, whose blade is under the hand's finger.
constexpr Vec2 kKnifeParked{1113, 631};
constexpr Vec2 kPlateParked{-500, 566};
// The closing slice waits and travels at 0.6 of the size of the props, and gets its full size when
// it is laid down.
constexpr double kHeldSliceScale = 0.6;
// Above the snapshot of the plain slice.
constexpr int kToolZ = 11;
// Over the tools at 11, so that the carried slice passes in front of its plate and of the dollop.
constexpr int kTopSliceZ = 12;

}  // namespace

Sandwich_Level2::Sandwich_Level2()
    : RecipeScene({.tableHeight = 316,
                   .backdrop = Backdrop::Table,
                   .adAlways = AdmobHelper::loadChartBoost,
                   .releaseStopsSounds = true,
                   .Next_Wait = ScreenManager::onSandwich_Level3}) {}

void Sandwich_Level2::addSprites() {
    choppingBoard = addProp("FB_screen1_chopping_board.png", onTable(355, 316));
    breadSlice = addProp("sw2_bread1.png", onTable(kSlicePoint));
    // Lies exactly on the plain slice, so it must stay hidden until the knife step has covered
    // both with its snapshot; shown earlier, it would give the result away.
    spreadBread = addProp("sw2_bread2.png", onTable(kSlicePoint));
    spreadBread->setVisible(false);
    topSlice = addProp("sw2_bread3.png", onTable(kPlateParked), kTopSliceZ);
    // setScale replaces the scale of the prop, so the scene's own factor has to be multiplied in
    // again.
    topSlice->setScale(kHeldSliceScale * scaleMin);
    creamDollop = addProp("sw2_cream.png", onTable(422, 400), kToolZ);
    creamDollop->setOpacity(0);

    fillingBowl = addProp("sw2_bowl1.png", onTable(kBowlParked), kToolZ);
    // The filling is a child of its own, so that it can shrink when the spoon dips while the bowl
    // keeps its size.
    bowlFilling = addCentred(fillingBowl, "sw2_bowl2.png");
    addCentred(fillingBowl, "sw2_bowl3.png");
    dipSpoon = addProp("PR_screen2_spoon.png", onTable(kSpoonParked), kToolZ);
    spoonLoad = addClearLayer(dipSpoon, "sw1_spon2.png");
    spreadKnife = addProp("sw2_knife.png", onTable(kKnifeParked), kToolZ);
    knifeCream = addCentred(spreadKnife, "sw2_knife1.png");
    knifeCream->setVisible(false);
    slicePlate = addProp("sw2_plate.png", onTable(kPlateParked), kToolZ);
    plateSlice = addCentred(slicePlate, "sw2_plate1.png");
}

void Sandwich_Level2::addSteps() {
    addSpoonStep();
    addSpreadStep();
    addClosingStep();
}

void Sandwich_Level2::addSpoonStep() {
    const Tool spoon{.sprite = dipSpoon,
                     .rest = onTable(246, 708),
                     .hint = {onTable(216, 789), 180},
                     .goal = {{breadSlice}, onTable(418, 393), Hint{onTable(kSliceHint)}},
                     .picksAgain = true,
                     .onEnter = slideIn(fillingBowl, onTable(160, 596))};
    const auto take = [this] { bowlFilling->run(sequence(delay(0.3), scaleTo(0.1, 0.9))); };
    // Three timelines start together at the drop: the spoon's, which alone leads to the next step,
    // the dollop's and the bowl's. The tool is copied because the local one is gone by then.
    const auto pour = [this, spoon] {
        DippingSpoon::tipOut(
            spoon, *spoonLoad, onTable(499, 495),
            sequence(praise(creamDollop), moveTo(kReturnSeconds, onTable(kSpoonParked)), delay(0.3),
                     nextStep()));
        // The dollop begins to show at 0.5 seconds and is opaque at 2.5, a second before the bowl
        // starts to leave at 3.5.
        creamDollop->run(sequence(delay(0.5), fadeTo(2, kOpaque)));
        fillingBowl->run(sequence(delay(3.5), moveTo(kReturnSeconds, onTable(kBowlParked))));
    };
    addStep<DippingSpoon>(spoon,
                          DippingSpoon::Params{.load = spoonLoad, .onDip = take, .onDrop = pour})
        .say("apply cheese cream on bread.mp3");
}

void Sandwich_Level2::addSpreadStep() {
    // The goal names no target sprite, as Spread decides with its own sensors when the slice is
    // done. It gets no drop callback either: its own drop leads on to the next step.
    const Tool knife{.sprite = spreadKnife,
                     .rest = onTable(648, 631),
                     .hint = {onTable(617, 710), 180},
                     .goal = {.marker = onTable(418, 393),
                              .hint = Hint{onTable(408, 561), 180, HandMotion::Swipe}}};
    addStep<Spread>(knife, Spread::Params{.choppingBoard = choppingBoard,
                                          .breadSlice = breadSlice,
                                          .spreadBread = spreadBread,
                                          .creamDollop = creamDollop,
                                          .knifeCream = knifeCream,
                                          .snapshotZ = kSnapshotZ,
                                          .park = onTable(kKnifeParked)});
}

void Sandwich_Level2::addClosingStep() {
    // The slice and its plate are parked at the same point and rest at the same height, 566, so
    // that they belong together on the table.
    const Tool slice{.sprite = topSlice,
                     .rest = onTable(131, 566),
                     .hint = {onTable(130, 721)},
                     .goal = {{breadSlice}, onTable(423, 288), Hint{onTable(kSliceHint)}}};
    // Snaps the slice onto the bread, wherever in the target it was let go, and restores its full
    // size. The plate runs the closing sequence because it is the one that has to leave, while the
    // slice stays.
    const auto close = [this] {
        topSlice->setScale(scaleMin);
        topSlice->setPosition(onTable(kSlicePoint));
        slicePlate->run(sequence(delay(0.2), praise(creamDollop),
                                 moveTo(kReturnSeconds, onTable(kPlateParked)), delay(0.5),
                                 nextStep()));
    };
    addStep<SliceDrag>(
        slice,
        SliceDrag::Params{
            .plate = slicePlate, .lying = plateSlice, .handle = slicePlate, .onDrop = close});
}

}  // namespace mirabun
