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
constexpr Span kFlow{0.6, 2.5};
// The middle of the smoothie's surface in the tipped jug, in the jug's space and in the pictures of
// the smoothie as it lies there, whose top edge is the top of the foam on it.
constexpr Vec2 kTippedSurface{124, 156};
constexpr Vec2 kSurfaceInPicture{184, 138};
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
    glass->glassContent->setPosition({glass->glassBack->centre().x, -104});
    glass->glassContent->setVisible(false);
    glass->addMask(*this, kSnapshotZ);

    jugBack = addProp("smoothie1_jug_back.png", onTable(1350, 433), kJugZ);
    jugLiquid = addCentred(jugBack, ofSmoothie("smoothie1_flavour"));
    addTippedLiquid();
    addCentred(jugBack, "smoothie1_jug_front.png");
    const std::vector frames{ofSmoothie("smoothie", "_ani1.png"),
                             ofSmoothie("smoothie", "_ani2.png")};
    pourStream = addSprite(jugBack, frames.front(), {-82, 221});
    pourStream->setRotation(-kPourAngle);
    pourStream->setVisible(false);
    pourStream->run(repeatForever(animate(0.1, frames)));
}

// It stands level on the screen while the jug is tipped, and sinks towards the jug's lowest corner.
void Smoothie_Level2::addTippedLiquid() {
    tippedLiquid = jugBack->add<ProgressBar>(0, ofSmoothie("smoothie1_flavour", "_1.png"),
                                             ProgressBar::CutFrom::Top);
    tippedLiquid->setEdge(ofSmoothie("smoothie1_flavour", "_foam.png"), kFoamDepth);
    const Size size = tippedLiquid->size();
    tippedLiquid->setAnchor({kSurfaceInPicture.x / size.width, kSurfaceInPicture.y / size.height});
    tippedLiquid->setPosition(kTippedSurface);
    tippedLiquid->setRotation(-kPourAngle);
    tippedLiquid->setVisible(false);
}

void Smoothie_Level2::addSteps() {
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

void Smoothie_Level2::onDrop() {
    jugBack->setTag(kPouringTag);
    glass->glassContent->run(
        sequence(delay(kFlow.from), show(), moveTo(kFlow.seconds, glass->glassBack->centre())));
}

void Smoothie_Level2::onTilted() {
    jugBack->setZ(kPouringZ);
    jugLiquid->setVisible(false);
    tippedLiquid->setVisible(true);
}

void Smoothie_Level2::onStepsDone() {
    ScreenManager::onSmoothie_Level3();
}

}  // namespace mirabun
