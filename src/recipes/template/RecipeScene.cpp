/*
 * Carries a cooking scene from its intro to the Next button by walking a list of steps. ToolEntry
 * advances the counter and enters a step, HandIndication arms it and opens input, a touch may then
 * pick up its tool, and useTool or letGo ends the hold. Touches reach the current step through
 * here, while toolPicked tells whether moves and releases concern it. voiceLeft_ is shared by
 * prompts, praise and the Next button, so that leaving waits for speech to end.
 */
#include "recipes/template/RecipeScene.h"

#include <utility>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Particles.h"
#include "menus/NutritionBoard.h"

namespace mirabun {
namespace {

constexpr double kHandScale = 0.7;
constexpr int kBoardDimming = 150;
constexpr double kPromptAfterSeconds = 0.5;
constexpr double kInputAfterSeconds = 0.3;
constexpr double kNextAfterSeconds = 1.5;

Action handMovement(const Hint& hint, double scaleX) {
    if (hint.motion == HandMotion::Swipe) {
        const Vec2 reach{60 * scaleX, 0};
        return sequence(moveTo(0.3, hint.at - reach), moveTo(0.3, hint.at),
                        moveTo(0.3, hint.at + reach), moveTo(0.3, hint.at));
    }
    const Vec2 reach{0, hint.motion == HandMotion::Stroke ? 60.0 : 10.0};
    return sequence(moveTo(0.2, hint.at - reach), moveTo(0.2, hint.at),
                    moveTo(0.2, hint.at + reach));
}

}  // namespace

// yOffset makes the design height tableHeight land where a full vertical stretch would put it.
// With scaleMin 1, scaleY 1.2 and a tableHeight of 300 it is 60, and onTable takes 300 to 360,
// which is 300 * 1.2.
RecipeScene::RecipeScene(SceneSetup setup)
    : Screen(kMenuZ), setup_(std::move(setup)), yOffset((scaleY - scaleMin) * setup_.tableHeight) {
    schedule(0, [this] { voiceLeft_ = std::max(0.0, voiceLeft_ - kFrameSeconds); });
}

void RecipeScene::init() {
    if (game.isAdActive) {
        addBannerStrip(setup_.banner, setup_.adIfActive);
    }
    callIfSet(setup_.adAlways);
    addBackdrop();
    addMenuItem();
    addSprites();
    addSteps();
    if (setup_.hasNutritionItem) {
        CreateAlert();
    }
    TouchStatus(false);
    introDone = setup_.opening == Opening::FirstStep;
    if (introDone) {
        run(call([this] { begin(); }));
    } else {
        openDialog(DialogMode::NutritionBoard);
    }
}

void RecipeScene::onPopupClosed() {
    // The flag is swapped for true as it is read, so this starts the steps at most once, however
    // often a popup closes.
    if (!std::exchange(introDone, true)) {
        begin();
    }
}

void RecipeScene::addBackdrop() {
    const bool worktop = setup_.backdrop == Backdrop::Worktop;
    background =
        addStretched(worktop ? "bg_3.png" : "bg_4.png", kDesignSize.centre(), kBackgroundZ);
    if (setup_.backdrop == Backdrop::RigidTable) {
        tableTop = addProp("table.png", {384 * scaleX, 306 * scaleMin});
    } else {
        tableTop = worktop ? addStretched("table1.png", {384, 415})
                           : addStretched("table.png", {384, 306});
    }
    dropZone = addMarker("detectDiff.png", {});
    hintHand = addSprite(this, "Indication_Hand.png", {}, kHandZ);
    // Stretched with the screen, its leaning finger would point past the tool.
    hintHand->setScale(scaleMin * kHandScale);
    grip_.emplace(*hintHand, scaleMin);
    hideHand();
}

Sprite* RecipeScene::addMarker(const std::string& picture, Vec2 position) {
    Sprite* marker = addProp(picture, position);
    marker->setVisible(false);
    return marker;
}

void RecipeScene::addMenuItem() {
    cornerMenu_.emplace(*this,
                        CornerMenu::Layout{.y = 950, .moreGamesX = 710, .moreGamesPulse = 1.05},
                        [this] { onHome(); });
    nextItem = addItem("BT_Level_Next.png", {710, setup_.nextY}, [this] { onNextLevel(); });
    nextItem->run(
        repeatForever(sequence(scaleTo(0.5, 0.95 * scaleMin), scaleTo(0.5, 1.05 * scaleMin))));
    nextItem->setVisible(game.isDebug);
}

void RecipeScene::CreateAlert() {
    addItem("nutrition_board_icon.png", {68, 850}, [this] {
        onNutritionAlert();
    })->setScale(0.8 * scaleMin);
    blackScreen = addDimming(kBoardDimming, kBoardZ);
    blackScreen->setVisible(false);
    nutritionBoard = addNutritionBoard(*this, kBoardZ);
}

void RecipeScene::onNutritionAlert() {
    letGo();
    playClick();
    setCovered(true);
    blackScreen->setVisible(true);
    DelaySound(Sound::Whoosh);
    nutritionBoard->run(sequence(boardFlight(*this, 2, [] { DelaySound(Sound::Whoosh); }),
                                 call([this] { blackScreen->setVisible(false); }),
                                 after(0.2, [this] { setCovered(false); })));
}

void RecipeScene::onKeyReleased() {
    if (takesInput()) {
        letGo();
        playClick();
        openDialog(DialogMode::BackKey);
    }
}

void RecipeScene::onHome() {
    letGo();
    DelaySound(Sound::StopAll);
    playClick();
    setup_.home();
}

void RecipeScene::onNextLevel() {
    letGo();
    onLeaving();
    // The button sounds at once, but what is being said is heard to its end before the effects
    // stop and the scene is left.
    const bool speaking = voiceLeft_ > 0;
    if (!speaking) {
        DelaySound(Sound::StopAll);
    }
    // This can raise voiceLeft_, which is why speaking was read before it. The wait below then
    // covers the longer of the two sounds: with 2 s of prompt left and a button sound of 0.5 s,
    // the effects stop after 2 s.
    DelayVocal(setup_.nextSound);
    if (speaking) {
        whenSaid([] { DelaySound(Sound::StopAll); });
    }
    // The wait is worked out after the pulse, from what is left of the voice by then.
    nextItem->run(sequence(pulse(0.95, 0.2), call([this] { whenSaid(setup_.Next_Wait); })));
}

Step* RecipeScene::currentStep() const {
    // The counter is one ahead of the index: 0 means that no step has begun, and with three steps
    // a count of 4 gives null.
    return stepCount >= 1 && stepCount <= steps_.size() ? steps_[stepCount - 1].get() : nullptr;
}

void RecipeScene::ToolEntry() {
    ++stepCount;
    Step* step = currentStep();
    if (!step) {
        return onStepsDone();
    }
    step->enter();
    if (!step->voice().empty()) {
        run(after(kPromptAfterSeconds, [this, step] { DelayVocal(step->voice()); }));
    }
}

void RecipeScene::HandIndication() {
    openInputAfter(kInputAfterSeconds);
    currentStep()->arm();
}

Action RecipeScene::nextStep() {
    return call([this] { ToolEntry(); });
}

Action RecipeScene::armStep() {
    return call([this] { HandIndication(); });
}

void RecipeScene::onStepsDone() {
    nextItem->run(sequence(delay(kNextAfterSeconds), revealNext(),
                           call([this] { TouchStatus(true); }), call([this] { praiseAloud(); })));
}

Action RecipeScene::revealNext() {
    return call([this] {
        nextItem->setVisible(true);
        DelayParticle(Burst::Stars, *nextItem, nextItem->centre());
    });
}

void RecipeScene::ToolTapCommon(const std::optional<Hint>& hint) {
    playClick();
    toolPicked = true;
    hint ? ArrowMove(*hint) : hideHand();
}

void RecipeScene::useTool(Node& tool) {
    tool.setTag(Tag::Used);
    // Cleared without a call to the step's release, so lifting the finger afterwards finds nothing
    // held and letGo does nothing.
    toolPicked = false;
    hideHand();
    TouchStatus(false);
}

void RecipeScene::letGo() {
    // Touch ends, menu buttons and the back key all come here, so the flag is swapped as it is
    // read and a second call has no effect. A held tool implies a current step, which is used
    // below without a check.
    if (std::exchange(toolPicked, false)) {
        TouchStatus(false);
        if (setup_.releaseStopsSounds) {
            DelaySound(Sound::StopAll);
        }
        currentStep()->release();
    }
}

void RecipeScene::ArrowMove(const Hint& hint) {
    hintHand->setVisible(true);
    // The movement repeats forever, so the old one must be stopped before the hand is put to
    // another hint.
    hintHand->stopAllActions();
    hintHand->setPosition(hint.at);
    hintHand->setRotation(hint.rotation);
    hintHand->run(repeatForever(handMovement(hint, scaleX)));
}

void RecipeScene::DelayParticle(Burst kind, Node& target, Vec2 at) {
    audio().playEffect("particle.mp3");
    if (kind == Burst::Sparkle) {
        addParticles(&target, "successSparkle_small.plist", at);
    } else {
        addParticles(&target, "starSuccess.plist", at)->setGlobalZ(1);
    }
    if (kind == Burst::Praise) {
        praiseAloud();
    }
}

void RecipeScene::DelayVocal(const std::string& voice) {
    // A short sound begun during a longer one must not cut the wait: with 3 s left, a sound of 1 s
    // leaves it at 3.
    voiceLeft_ = std::max(voiceLeft_, audio().playEffect(voice));
}

void RecipeScene::praiseAloud() {
    voiceLeft_ = std::max(voiceLeft_, onFeedBackSound());
}

void RecipeScene::whenSaid(Callback callback) {
    if (voiceLeft_ > 0) {
        // The delay is fixed here; a voice that starts later does not lengthen it.
        run(after(voiceLeft_, std::move(callback)));
    } else {
        callback();
    }
}

Action RecipeScene::praise(Node* target) {
    return call([this, target] { DelayParticle(Burst::Praise, *target, target->centre()); });
}

bool RecipeScene::touchBegan(const Touch& touch) {
    if (!toolPicked) {
        // The grip is set before the base class handles the touch. A further touch while a tool is
        // held leaves the grip as it was.
        grip_->begin(touch);
    }
    return Screen::touchBegan(touch);
}

void RecipeScene::touchMoved(const Touch& touch) {
    if (!toolPicked || grip_->follow(touch)) {
        Screen::touchMoved(touch);
    }
}

void RecipeScene::trackTouch(Vec2 point) {
    // The exchange hands back the point before this one, so after touches at A and then B,
    // tempPoint is A in the space of loggedSpace.
    tempPoint = loggedSpace->toLocal(std::exchange(touchPoint, point));
}

void RecipeScene::onTouchesBegan(Vec2 point) {
    trackTouch(point);
    if (Step* step = currentStep()) {
        step->touchBegan(point);
    }
}

void RecipeScene::onTouchesMoved(Vec2 point) {
    trackTouch(point);
    if (toolPicked) {
        currentStep()->touchMoved(point);
    }
}

void RecipeScene::onTouchesEnded(Vec2 point) {
    logPoint("Move", point);
    endTouch(point);
}

void RecipeScene::endTouch(Vec2 point) {
    trackTouch(point);
    logPoint("tempPoint", tempPoint);
    letGo();
}

Sprite* addClearLayer(Node* parent, const std::string& picture, int z) {
    Sprite* layer = addCentred(parent, picture, z);
    // Transparent but not hidden, so raising the opacity is enough to bring it in.
    layer->setOpacity(0);
    return layer;
}

}  // namespace mirabun
