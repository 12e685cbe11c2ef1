/*
 * Lets the player drag the jug to the glass, then shows the smoothie leaving one and filling the
 * other. One Pour step drives the jug and the stream, and its callbacks swap the jug's liquid,
 * start the glass filling and change the jug's depth. The glass fills by an action of its own,
 * which shares kFlow with the stream to keep the two together.
 */
#include "recipes/smoothie/Smoothie_Level2.h"

#include "recipes/template/Pour.h"
#include "shell/AdmobHelper.h"

namespace mirabun {
namespace {

constexpr Vec2 kGlassOnTable{216, 417};
constexpr int kJugZ = 12;
// Between the mask and the glass's front, so that the stream runs into the glass.
constexpr int kPouringZ = 11;
constexpr int kPouringTag = 11;
constexpr double kPourAngle = -60;
// Starts after 0.6 seconds and lasts 2.5, so it is over at 3.1, just within the 3.2 of
// holdSeconds.
constexpr Span kFlow{0.6, 2.5};
constexpr double kFoamDepth = 12;

}  // namespace

Smoothie_Level2::Smoothie_Level2()
    : RecipeScene({.backdrop = Backdrop::Table,
                   .adAlways = AdmobHelper::loadAdmob,
                   .Next_Wait = ScreenManager::onSmoothie_Level3,
                   .home = ScreenManager::onSmoothie_Selection}) {}

void Smoothie_Level2::addSprites() {
    glass.emplace(*this, onTable(kGlassOnTable), 0.8);
    loggedSpace = glass->glassBack;
    // Glass puts its content at the full level; here it starts hidden and far below, on the same x
    // as its goal so that it rises straight up.
    glass->glassContent->setPosition({glass->glassBack->centre().x, -104});
    glass->glassContent->setVisible(false);
    // The mask pictures the scene as it is now, so it is made before the jug is added.
    glass->addMask(*this, kSnapshotZ);

    jugBack = addProp("smoothie1_jug_back.png", onTable(1350, 433), kJugZ);
    jugLiquid = addCentred(jugBack, ofSmoothie("smoothie1_flavour"));
    addTippedLiquid();
    addCentred(jugBack, "smoothie1_jug_front.png");
    const std::vector frames{ofSmoothie("smoothie", "_ani1.png"),
                             ofSmoothie("smoothie", "_ani2.png")};
    pourStream = addSprite(jugBack, frames.front(), {-82, 221});
    // The stream turns with the jug, so it is turned the other way beforehand: 60 here and -60
    // from the pour make 0, and it falls straight down.
    pourStream->setRotation(-kPourAngle);
    pourStream->setVisible(false);
    pourStream->run(repeatForever(animate(0.1, frames)));
}

// It lies level on the screen while the jug tips and pours, and holds what stood in the jug.
void Smoothie_Level2::addTippedLiquid() {
    tippedLiquid = jugBack->add<Liquid>(0, ofSmoothie("smoothie1_flavour", "_1.png"));
    tippedLiquid->setFoam(ofSmoothie("smoothie1_flavour", "_foam.png"), kFoamDepth);
    tippedLiquid->setPosition(jugBack->centre());
    tippedLiquid->setVisible(false);
}

void Smoothie_Level2::addSteps() {
    // The jug is created at x 1350 but rests at 600, and it parks at 1400 after the pour.
    const Tool jug{
        .sprite = jugBack,
        .rest = onTable(600, 433),
        .hint = {onTable(570, 634)},
        .goal = {{glass->glassFront, glass->glassBack}, onTable(252, 630), Hint{onTable(265, 707)}},
        .picksAgain = true};
    addStep<Pour>(jug, Pour::Params{.at = onTable(425, 761),
                                    .angle = kPourAngle,
                                    .holdSeconds = 3.2,
                                    .backSeconds = 1,
                                    .park = onTable(1400, 433),
                                    .stream = pourStream,
                                    .flow = kFlow,
                                    .empties = tippedLiquid,
                                    .onDrop = [this] { onDrop(); },
                                    .onTilted = [this] { onTilted(); },
                                    .onLift = [this] { jugBack->setZ(kJugZ); }});
}

// The tipped liquid takes its amount from the upright one before the two trade places, so the
// level does not jump.
void Smoothie_Level2::onDrop() {
    jugBack->setTag(kPouringTag);
    tippedLiquid->holdAsMuchAs(*jugLiquid);
    jugLiquid->setVisible(false);
    tippedLiquid->setVisible(true);
    // Waits 0.6 seconds, then rises for 2.5, as long as the stream runs.
    glass->glassContent->run(
        sequence(delay(kFlow.from), show(), moveTo(kFlow.seconds, glass->glassBack->centre())));
}

void Smoothie_Level2::onTilted() {
    // One below the glass's front, which is at 12; onLift puts the jug back to its former depth.
    jugBack->setZ(kPouringZ);
}

void Smoothie_Level2::onStepsDone() {
    ScreenManager::onSmoothie_Level3();
}

}  // namespace mirabun
