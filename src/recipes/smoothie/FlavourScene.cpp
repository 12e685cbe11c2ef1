/*
 * Provides the building blocks of a smoothie scene: steps that put plated pieces, honey, a
 * spoonful or something poured into the jug. addSprites makes the blender and the plate, on which
 * all later builders rely. addSteps then queues the ingredients ahead of the blender's own steps,
 * so that the jug is full before it is put together. The builders create what will lie in the jug
 * out of sight, and the animation after the drop makes it appear. Tools change their z on the way
 * to pass behind or in front of the jug.
 */
#include "recipes/smoothie/FlavourScene.h"

#include "engine/Files.h"
#include "recipes/template/DippingSpoon.h"

namespace mirabun {
namespace {

// A tool's z against the jug's front, which is level with one that waits.
constexpr int kInJugZ = 14;
// The same z as the jug's front. One less puts a tool behind that front, so that it seems to be
// inside, and one more puts it before it.
constexpr int kWaitingZ = 15;
constexpr int kOverJugZ = 16;
// The jar's front lies between the two heights of the honey spoon: over it at 16, when it stands
// in the jar, and under it at 18, when it is lifted out.
constexpr int kJarFrontZ = 17;
constexpr int kOverJarZ = 18;

// Inside the jug. The pieces lie between these two.
constexpr int kUnderPiecesZ = 0;
// A piece lies at this value minus its slot, so slots 1 to 7 get 7 down to 1. An eighth would
// share the z of the layer beneath the pieces.
constexpr int kOverPiecesZ = 8;

// On the table.
constexpr Vec2 kRest{589, 476};
// Each parked point below is its rest point moved 800 to the right, so that the tools slide in
// level.
constexpr Vec2 kParked{1389, 476};
constexpr Vec2 kJarRest{612, 554};
constexpr Vec2 kJarParked{1412, 554};
constexpr Vec2 kHoneySpoonRest{650, 657};
constexpr Vec2 kHoneySpoonParked{1450, 657};
constexpr Vec2 kSpoonRest{686, 586};
constexpr Vec2 kSpoonParked{1486, 586};

// Where a plate tips, and how far: its edge rests just over the jug's mouth.
constexpr Vec2 kPlateTipPoint{360, 671};
constexpr double kPlateTipAngle = -35;

constexpr int kPiecePictures = 5;
constexpr double kPieceSeconds = 0.2;
constexpr int kHoneyDrops = 5;
constexpr double kDropSeconds = 0.3;

Callback putAtZ(Node* node, int z) {
    return [node, z] { node->setZ(z); };
}

// Takes four moves of 0.2 seconds, 0.8 in all: the fall, one hop on the spot, and a rock to either
// side. The final turn takes no time and leaves the piece upright. PlateAction's wait depends on
// this length.
Action landAt(Vec2 target) {
    return sequence(show(), moveTo(kPieceSeconds, target), jumpTo(kPieceSeconds, target, 10, 1),
                    rotateTo(kPieceSeconds, -5), rotateTo(kPieceSeconds, 5), rotateTo(0, 0));
}

}  // namespace

FlavourScene::FlavourScene(const Flavour& flavour)
    : RecipeScene({.backdrop = Backdrop::RigidTable,
                   .opening = Opening::Board,
                   .Next_Wait = ScreenManager::onSmoothie_Level2,
                   .home = ScreenManager::onSmoothie_Selection}),
      flavour_(flavour) {}

void FlavourScene::addSprites() {
    // Built in place because a Blender can't be copied and its callbacks keep its address. It must
    // come before any step builder runs.
    blender.emplace(*this, flavour_.number, flavour_.capHeight);
    loggedSpace = blender->jugBack;
    plate = addProp("smoothie_Plate.png", onTable(kParked), kWaitingZ);
    plate->setScale(0.8 * scaleMin);
}

void FlavourScene::addSteps() {
    addIngredients();
    blender->addSteps(kSnapshotZ);
}

// Takes plain table points and converts them itself, so callers must not pass them through onTable
// first.
Tool FlavourScene::toolForJug(Sprite* sprite, Vec2 rest, Vec2 hint, double hintRotation) const {
    return {.sprite = sprite,
            .rest = onTable(rest),
            .hint = {onTable(hint), hintRotation},
            .goal = {
                {blender->jugFront, blender->jugBack}, onTable(221, 575), Hint{onTable(218, 650)}}};
}

// The number of jug targets sets the number of pieces, so the food needs at least as many points
// on the plate.
void FlavourScene::addPlateStep(const Chopped& food, const PiecePoints& jugTargets,
                                Arrival arrival) {
    std::vector<Piece> pieces;
    for (int slot = 1; slot <= std::ssize(jugTargets); ++slot) {
        pieces.push_back(addPiece(food, slot, jugTargets[slot - 1], arrival));
    }
    Tool tool = toolForJug(plate, kRest, {574, 625});
    // Several foods can share the one plate, so the pieces are made hidden and appear only when
    // their own step begins. The list is copied, as the local one is gone by then.
    tool.onEnter = [pieces] {
        for (const Piece& piece : pieces) {
            piece.onPlate->setVisible(true);
        }
    };
    const auto tip = [this, pieces] {
        plate->run(
            sequence(spawn(moveTo(0.5, overJug(kPlateTipPoint)), rotateTo(0.5, kPlateTipAngle)),
                     call([this, pieces] { PlateAction(pieces); })));
    };
    addStep<Drag>(tool, tip).say(food.voice);
}

FlavourScene::Piece FlavourScene::addPiece(const Chopped& food, int slot, Vec2 jugTarget,
                                           Arrival arrival) {
    // Foods that look alike use one file name as it is. For the others the name is a prefix and
    // the pictures go round: slot 5 takes number 5, slot 6 number 1 and slot 7 number 2.
    const std::string picture =
        food.alike ? food.pictures
                   : numbered(food.pictures, (slot - 1) % kPiecePictures + 1, ".png");
    // A piece that doesn't come from the mouth starts at its target, so landAt makes it appear
    // there and hop.
    const Vec2 start = arrival == Arrival::FromMouth ? Blender::kMouth : jugTarget;
    const Piece piece{addSprite(plate, picture, food.onPlate[slot - 1]),
                      addSprite(blender->jugBack, picture, start, kOverPiecesZ - slot), jugTarget};
    piece.onPlate->setVisible(false);
    piece.inJug->setVisible(false);
    piece.inJug->setScale(0.8);
    if (food.alike) {
        piece.onPlate->setRotation(2 * slot);
        piece.inJug->setRotation(10 * slot);
    }
    return piece;
}

void FlavourScene::PlateAction(const std::vector<Piece>& pieces) {
    for (size_t turn = 0; turn < pieces.size(); ++turn) {
        // Goes from the last slot to the first. Later slots lie lower in the jug, so each piece
        // lands in front of those before it. With five pieces, slot 5 leaves at 0 seconds and slot
        // 1 at 0.8.
        const Piece& piece = pieces[pieces.size() - 1 - turn];
        const double start = static_cast<double>(turn) * kPieceSeconds;
        piece.onPlate->run(sequence(delay(start), moveTo(kPieceSeconds, {-55, 126}), hide()));
        // Appears in the jug just when its twin on the plate has reached the edge and is hidden.
        piece.inJug->run(sequence(delay(start + kPieceSeconds), landAt(piece.jugTarget)));
        if (turn % 2 == 0) {
            run(sequence(delay(start + flavour_.whooshDelay), sound(Sound::Whoosh)));
        }
    }
    // The wait is fixed and fits seven pieces: the last leaves the plate at 1.2 seconds, enters
    // the jug at 1.4 and has settled at 2.2. With more, the plate would turn back while pieces are
    // still landing.
    plate->run(sequence(delay(2.2), rotateTo(0, 0), moveTo(0.3, onTable(kRest)),
                        call(putAtZ(plate, kOverJugZ)), praise(blender->jugFront), delay(0.5),
                        moveTo(kReturnSeconds, onTable(kParked)), delay(0.5), nextStep()));
}

void FlavourScene::addHoneyStep() {
    Sprite* honeySpoon = addProp("smoothie1_spoon.png", onTable(kHoneySpoonParked), kOverJugZ);
    const Honey honey{
        .honeyJar = addProp("smoothie_honey.png", onTable(kJarParked), kWaitingZ),
        .honeyJarFront = addProp("smoothie_honey1.png", onTable(kJarParked), kJarFrontZ),
        .honeySpoon = honeySpoon,
        .spoonHoney = addCentred(honeySpoon, "smoothie1_spoon1.png", 1),
        .jugHoney = addClearLayer(blender->jugBack, "smoothie1_honey.png", kOverPiecesZ)};

    Tool tool = toolForJug(honeySpoon, kHoneySpoonRest, {628, 729}, 180);
    tool.onEnter = slideIn({honey.honeyJar, honey.honeyJarFront}, onTable(kJarRest));
    // Lifts the spoon over the jar's front when it is picked, and the return puts it back behind
    // that front.
    tool.onPick = putAtZ(honeySpoon, kOverJarZ);
    tool.onReturn = putAtZ(honeySpoon, kOverJugZ);
    // The lower z sets the spoon behind the jug's front before the drops begin.
    const auto hangInJug = [this, honey] {
        honey.honeySpoon->setZ(kInJugZ);
        honey.honeySpoon->setPosition(overJug({284, 689}));
        run(after(0.2, [this, honey] { HoneyDropAction(honey); }));
    };
    addStep<Drag>(tool, hangInJug).say("add honey.mp3");
}

// Drops start 0.3 seconds apart, each as the one before has finished falling. The jug's honey goes
// through 50, 100, 150 and 200 to opaque, while the spoon's loses 30 a drop and is cleared by the
// fifth. That one lands at 1.2 + 0.3 + 0.2 = 1.7 seconds, before the spoon leaves at 2.5.
void FlavourScene::HoneyDropAction(const Honey& honey) {
    for (int count = 1; count <= kHoneyDrops; ++count) {
        const Action land = call([honey, count] {
            const bool last = count == kHoneyDrops;
            honey.jugHoney->setOpacity(last ? kOpaque : 50 * count);
            honey.spoonHoney->setOpacity(last ? 0 : kOpaque - 30 * count);
        });
        Sprite* drop = addSprite(honey.honeySpoon, "smoothie_honey2.png", {24, -13});
        drop->setOpacity(0);
        drop->run(sequence(delay((count - 1) * kDropSeconds), fadeTo(0, kOpaque),
                           sound(Sound::Drip), moveTo(kDropSeconds, {24, -177}), fadeTo(0.2, 0),
                           land));
    }
    const Action clearAway = spawn(sendAway(honey.honeyJar, onTable(kJarParked)),
                                   sendAway(honey.honeyJarFront, onTable(kJarParked)),
                                   sendAway(honey.honeySpoon, onTable(kHoneySpoonParked)));
    // The spoon is raised before it travels, so that it passes over the jar's front, and lowered
    // at rest, so that it stands in the jar again.
    honey.honeySpoon->run(sequence(delay(2.5), call(putAtZ(honey.honeySpoon, kOverJarZ)),
                                   moveTo(kReturnSeconds, onTable(kHoneySpoonRest)),
                                   call(putAtZ(honey.honeySpoon, kOverJugZ)),
                                   praise(blender->jugFront), delay(0.5), clearAway, nextStep()));
}

void FlavourScene::addSpoonStep(const Spoonful& food) {
    Sprite* dipBowl = addProp("smoothie1_bowl.png", onTable(1404, 473));
    addCentred(dipBowl, food.inBowl);
    addCentred(dipBowl, "smoothie1_bowl2.png");
    Sprite* spoon = addProp("PR_screen2_spoon.png", onTable(kSpoonParked), kWaitingZ);
    Sprite* spoonLoad = addClearLayer(spoon, food.onSpoon);
    // Starts hidden above the jug's centre, from where emptySpoon lets it drop into place.
    Sprite* jugLayer =
        addSprite(blender->jugBack, food.inJug, {blender->jugBack->centre().x, 296}, kOverPiecesZ);
    jugLayer->setScale(0.85);
    jugLayer->setVisible(false);

    Tool tool = toolForJug(spoon, kSpoonRest, {650, 647}, 180);
    tool.onEnter = slideIn(dipBowl, onTable(607, 473));
    // Copies the sprite pointers, as the callback runs after this function has returned. The bowl
    // leaves on its own timer, so 2.7 seconds has to suit the spoon's sequence in emptySpoon.
    const auto onDrop = [=, this] {
        emptySpoon(spoon, spoonLoad, jugLayer);
        dipBowl->run(sequence(delay(2.7), moveTo(kReturnSeconds, onTable(1407, 473))));
    };
    const DippingSpoon::Params dip{
        .load = spoonLoad, .armsAtBottom = true, .dipWhooshes = false, .onDrop = onDrop};
    addStep<DippingSpoon>(tool, dip).say(food.voice);
}

// Three sprites keep time without waiting for each other. The spoon tilts for 0.3 seconds, then
// its load slides off for 0.5 and is hidden at 0.8, which is when the layer in the jug appears. A
// change to one delay needs the same change in the others, or the food is seen twice or not at
// all.
void FlavourScene::emptySpoon(Sprite* spoon, Sprite* spoonLoad, Sprite* jugLayer) {
    spoon->setZ(kInJugZ);
    spoon->setPosition(overJug({303, 672}));
    spoon->run(sequence(rotateTo(0.3, -10), rotateTo(0, 0), after(1.4, putAtZ(spoon, kOverJugZ)),
                        moveTo(kReturnSeconds, onTable(kSpoonRest)), praise(blender->jugFront),
                        delay(0.5), moveTo(kReturnSeconds, onTable(kSpoonParked)), nextStep()));
    spoonLoad->run(sequence(delay(0.3), sound(Sound::Whoosh), moveTo(0.5, {88, 22}), hide()));
    jugLayer->run(sequence(delay(0.8), show(), moveTo(0.5, blender->jugBack->centre())));
}

Sprite* FlavourScene::addPourStep(const Pourable& food) {
    // A null grain is what marks a liquid. It decides the container's parking place and z, whether
    // it can be picked again, and the kind of pour in pourOf.
    const bool liquid = !food.grain;
    Sprite* container = liquid ? addProp(food.restPicture, onTable(1394, 718), kOverJugZ)
                               : addProp(food.restPicture, onTable(kSpoonParked), kWaitingZ);
    Tool tool = toolForJug(container, kRest, {584, 634});
    tool.restPicture = food.restPicture;
    tool.heldPicture = food.openPicture;
    tool.picksAgain = liquid;
    addStep<Pour>(tool, pourOf(food, container)).say(food.voice);
    return container;
}

// A liquid runs in under the pieces and takes its time; a powder settles on top of them.
Pour::Params FlavourScene::pourOf(const Pourable& food, Sprite* container) {
    // The container goes behind the jug's front while it is tilted and before it again when it
    // lifts.
    Pour::Params pour{.at = onTable(food.pourPoint),
                      .angle = food.angle,
                      .turnSeconds = food.turnSeconds,
                      .park = onTable(kParked),
                      .onTilted = putAtZ(container, kInJugZ),
                      .onLift = putAtZ(container, kOverJugZ)};
    if (!food.grain) {
        pour.holdSeconds = 3.2;
        pour.backSeconds = 1;
        // The stream gets the opposite of the container's angle, so that the two cancel out: a
        // container tilted by -60 has a stream turned by 60.
        pour.stream = addStream(container, "milk (2).plist", food.spout, -food.angle);
        pour.fills = addClearLayer(blender->jugBack, food.inJug, kUnderPiecesZ);
        return pour;
    }
    Particles* grains = addStream(container, "pourSuger.plist", food.spout, -food.angle);
    // Every powder uses the same particle file, and its own grain picture makes the difference.
    grains->setPicture(food.grain);
    grains->setScale(0.9);
    pour.holdSeconds = 2.7;
    pour.backSeconds = pour.turnBackSeconds = 0.3;
    pour.pauseSeconds = 0;
    pour.stream = grains;
    pour.sound = Sound::PowderLoop;
    // At 8 the powder's layer covers the pieces, which reach 7 at most; a liquid's layer at 0 lies
    // beneath them.
    pour.fills = addClearLayer(blender->jugBack, food.inJug, kOverPiecesZ);
    pour.fills->setScale(0.9);
    return pour;
}

}  // namespace mirabun
