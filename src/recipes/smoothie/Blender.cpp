/*
 * Makes the blender's sprites and runs it in two presses of its switch. The jug starts on the
 * table, where a scene can hang ingredients on its back, while the base and the switch wait to the
 * left at negative x. Before the first press the parts slide together and a mask is made from
 * them; the press then sends the liquid up behind that mask, and the second press stops the motor.
 * The steps' callbacks hold a pointer to this object, so it must stay at its address for as long
 * as they can run.
 */
#include "recipes/smoothie/Blender.h"

#include "engine/Files.h"
#include "recipes/template/Snapshot.h"
#include "recipes/template/Stove.h"
#include "recipes/template/Tap.h"

namespace mirabun {
namespace {

constexpr Vec2 kBaseOnTable{285, 351};
constexpr Vec2 kJugOnBase{312, 627};
constexpr int kJugBackZ = 2;
constexpr int kFrontZ = 15;
// In the jug, over every ingredient.
constexpr int kLiquidZ = 9;
constexpr int kSwitchTag = 15;
// The switch's opacity tells whether it has been turned; the two look alike.
constexpr int kSwitchedOn = kOpaque - 1;
constexpr double kSwirlFromX = -61;
constexpr double kSwirlToX = 359;
// The slides and the lid must be finished within this time, because the mask is made from the
// parts where they then stand.
constexpr double kAssemblySeconds = 2;
// The shape of the jug's inside, which is cut out of the mask.
constexpr const char* kJugEraser = "smoothie1_black_image.png";

}  // namespace

Blender::Blender(RecipeScene& scene, int flavour, double capHeight)
    : mixerBase(scene.addProp("smoothie1_mixer_base.png", scene.onTable(-285, 351))),
      jugBack(scene.addProp("smoothie1_jug_back.png", scene.onTable(kJugOnTable), kJugBackZ)),
      jugFront(scene.addProp("smoothie1_jug_front.png", scene.onTable(kJugOnTable), kFrontZ)),
      scene_(scene) {
    addPowerCord(mixerBase, {21, 118});
    // A child of the jug's front, so it travels with the jug. Its closed place is the front's
    // centre, which makes the height the distance it has to drop.
    jugCap =
        addSprite(jugFront, "smoothie1_mixer_cap.png", jugFront->centre() + Vec2{0, capHeight}, -1);
    blenderButton = scene.addProp("smoothie1_mixer_btn.png", scene.onTable(-286, 330), kFrontZ);
    blenderButton->setTag(kSwitchTag);
    blenderHand = addTapHand(blenderButton);

    // Starts below the jug and unseen. It stays hidden until switchOn, so that it doesn't get into
    // the snapshot for the mask.
    smoothieLiquid = addSprite(jugBack, numbered("smoothie1_flavour", flavour, ".png"),
                               {jugBack->centre().x, -56}, kLiquidZ);
    smoothieLiquid->setVisible(false);
    // A child of the liquid, so it rises with it and needs to move only sideways.
    liquidSwirl = addSprite(smoothieLiquid, numbered("smoothie1_jug_fruit", flavour, ".png"),
                            {kSwirlFromX, smoothieLiquid->centre().y});
}

void Blender::addSteps(int maskZ) {
    const Action assembly =
        sequence(call([this] { assemble(); }), delay(kAssemblySeconds),
                 call([this, maskZ] { GeneratingRenderTexture(maskZ); }), delay(0.5));
    addSwitchStep(assembly, [this] { switchOn(); });
    // Needs no entry, as the parts are already together after the first press.
    addSwitchStep({}, [this] { switchOff(); });
}

void Blender::assemble() {
    // Every part gets the same delay and duration, so they move as one. The jug's back and front
    // also share a goal, which keeps the contents between them in line.
    const auto slide = [this](Node* part, Vec2 to) {
        part->run(sequence(delay(0.5), moveTo(kEntrySeconds, scene_.onTableBy(kBaseOnTable, to))));
    };
    slide(jugBack, kJugOnBase);
    slide(jugFront, kJugOnBase);
    slide(mixerBase, kBaseOnTable);
    slide(blenderButton, {286, 330});
    // Starts late enough to land just as the assembly time runs out.
    jugCap->run(sequence(delay(kAssemblySeconds - kEntrySeconds),
                         moveTo(kEntrySeconds, jugFront->centre())));
}

// The snapshot covers the base and the jug, and the hole lets only the inside be seen, so liquid
// below or beside the jug stays hidden. The hole is cut at the jug's present position, so the jug
// must have stopped moving.
void Blender::GeneratingRenderTexture(int maskZ) {
    auto* jugMask = scene_.add<Snapshot>(maskZ, scene_, std::vector<Node*>{mixerBase, jugBack});
    jugMask->cutOut(kJugEraser, jugBack->position(), scene_.scaleMin);
}

// The step makes no click of its own because the press handlers play it: switchOff must do so
// after it has stopped all sounds, or the click would be cut off.
void Blender::addSwitchStep(Action entry, Callback onPress) {
    scene_.addStep<Tap>(Tap::Params{.target = blenderButton,
                                    .hand = blenderHand,
                                    .entry = std::move(entry),
                                    .clicks = false,
                                    .keepsInput = true,
                                    .onTap = std::move(onPress)});
}

void Blender::switchOn() {
    DelaySound(Sound::MotorLoop);
    playClick();
    blenderButton->setOpacity(kSwitchedOn);
    blenderButton->run(rotateTo(0.5, 180));
    // The hand stays upright on the turned switch.
    blenderHand->setRotation(180);
    blenderHand->setPosition(blenderButton->centre() + Vec2{0, 20});

    const double swirlY = liquidSwirl->position().y;
    // The swirl glides across in 2 seconds and jumps back in no time. It has no end of its own, so
    // endSwirl must stop it; the liquid takes 0.5 + 5 seconds to rise, which stops the swirl in
    // its third pass.
    liquidSwirl->run(
        repeatForever(sequence(moveTo(2, {kSwirlToX, swirlY}), moveTo(0, {kSwirlFromX, swirlY}))));
    const Action endSwirl = call([this] {
        liquidSwirl->stopAllActions();
        liquidSwirl->setVisible(false);
    });
    smoothieLiquid->run(sequence(delay(0.5), show(), moveTo(5, jugBack->centre()), endSwirl,
                                 scene_.praise(jugFront), delay(0.5), scene_.nextStep()));
}

// The praise for the risen smoothie is heard to its end before the motor stops.
void Blender::switchOff() {
    scene_.whenSaid([this] {
        DelaySound(Sound::StopAll);
        playClick();
        blenderButton->run(sequence(rotateTo(0.5, 0), scene_.nextStep()));
    });
}

}  // namespace mirabun
