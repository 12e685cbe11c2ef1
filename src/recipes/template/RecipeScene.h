#pragma once

#include "menus/CornerMenu.h"
#include "recipes/template/Grip.h"
#include "recipes/template/Sound.h"
#include "recipes/template/Step.h"
#include "shell/ScreenManager.h"

namespace mirabun {

enum class Backdrop {
    // The worktop, from above.
    Worktop,
    // The dining table, from the front.
    Table,
    // The dining table, never stretched, so that what stands on it stays on it.
    RigidTable,
};

enum class Opening {
    FirstStep,
    // The nutrition board, and the first step when it has gone.
    Board,
};

enum class Burst { Praise = 1, Stars = 2, Sparkle = 5 };

// What the scenes differ in, besides their props and steps.
struct SceneSetup {
    // The design height that stays put on the table when the screen is taller than the design.
    double tableHeight = 0;
    Backdrop backdrop = Backdrop::Worktop;
    Banner banner = Banner::Shown;
    // Interstitial requests: one made only while ads are active, and one made in any case.
    Callback adIfActive;
    Callback adAlways;
    Opening opening = Opening::FirstStep;
    bool hasNutritionItem = true;
    // Letting go of any tool stops the effects; otherwise only letting go of a stirring spoon does.
    bool releaseStopsSounds = false;
    double nextY = 830;
    const char* nextSound = "button.mp3";
    // Leaves the scene, once Next has been pressed.
    Callback Next_Wait;
    Route home = ScreenManager::onLevelSelect;
};

// The base of every cooking scene: backdrop, menu, nutrition board, hint hand and step machine.
// A scene gives its values to the constructor, its props in `addSprites` and its steps in
// `addSteps`. What is public here is what the steps work with.
class RecipeScene : public Screen {
public:
    void init() override;

    // A design point of the table top, and a box between two of them.
    Vec2 onTable(double x, double y) const { return {x * scaleX, y * scaleMin + yOffset}; }
    Vec2 onTable(Vec2 design) const { return onTable(design.x, design.y); }
    Rect onTable(Vec2 low, Vec2 high) const { return Rect::between(onTable(low), onTable(high)); }
    // A point of the table that goes with a prop. A wide screen moves the props apart, but this
    // point keeps its place at its prop.
    Vec2 keptBy(Vec2 prop, Vec2 point) const {
        return {mix(prop.x, point.x, scaleMin / scaleX), point.y};
    }
    // The same for design points.
    Vec2 onTableBy(Vec2 prop, Vec2 design) const { return keptBy(onTable(prop), onTable(design)); }
    // A hidden prop whose box serves in hit tests.
    Sprite* addMarker(const std::string& picture, Vec2 position);

    template <class T, class... Args>
    T& addStep(Args&&... args) {
        steps_.push_back(std::make_unique<T>(*this, std::forward<Args>(args)...));
        return static_cast<T&>(*steps_.back());
    }
    // Starts the next step, or calls `onStepsDone` after the last.
    void ToolEntry();
    // Arms the current step; input follows shortly.
    void HandIndication();
    // The same two as steps of a sequence.
    Action nextStep();
    Action armStep();

    // A tool has been picked up. The hand goes to the hint, or is hidden if there is none.
    void ToolTapCommon(const std::optional<Hint>& hint);
    // The tool has been used: nothing is held, and input is off until a step is armed.
    void useTool(Node& tool);
    bool isToolPicked() const { return toolPicked; }
    const Grip& grip() const { return *grip_; }
    void letGo() override;

    void ArrowMove(const Hint& hint);
    void hideHand() { hintHand->setVisible(false); }

    void DelayParticle(Burst kind, Node& target, Vec2 at);
    // A random praise voice.
    void praiseAloud();
    // Runs the callback at once, or when what is being said has been heard to its end.
    void whenSaid(Callback callback);
    // Stars at the node's centre and a praise voice, as a step of a sequence.
    Action praise(Node* target);

    // The marker that takes a held tool; each step puts it in its place.
    Sprite* dropZone = nullptr;
    // Also the node whose actions pace a repeated effect.
    Sprite* background = nullptr;
    Sprite* tableTop = nullptr;

protected:
    // Drawing order. Props lie from 0 up.
    static constexpr int kBackgroundZ = -2;
    static constexpr int kSnapshotZ = 10;
    static constexpr int kMenuZ = 12;
    static constexpr int kHandZ = 16;
    static constexpr int kBoardZ = 51;

    explicit RecipeScene(SceneSetup setup);

    virtual void addSprites() = 0;
    virtual void addSteps() {}
    // When the scene starts, or its opening board has gone.
    virtual void begin() { ToolEntry(); }
    // Brings in the Next button.
    virtual void onStepsDone();
    virtual void onNextLevel();
    // Shows the Next button with a burst of stars, as a step of a sequence.
    Action revealNext();

    void onTouchesBegan(Vec2 point) override;
    void onTouchesMoved(Vec2 point) override;
    // Logs the touch, then ends it as `endTouch` does.
    void onTouchesEnded(Vec2 point) override;
    // Logs the previous touch in `loggedSpace`, and lets go of a held tool.
    void endTouch(Vec2 point);
    void onKeyReleased() override;

    MenuItem* nextItem = nullptr;
    // The node in whose space the debug log gives the previous touch.
    Node* loggedSpace = this;

private:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void addBackdrop();
    void addMenuItem();
    void CreateAlert();
    void onNutritionAlert();
    void onHome();
    // Plays a step's prompt, or the Next button's sound, and keeps in mind how long it lasts, so
    // that nothing stops the effects before it has been heard.
    void DelayVocal(const std::string& voice);
    void onPopupClosed() override;
    void trackTouch(Vec2 point);
    Step* currentStep() const;

    const SceneSetup setup_;
    const double yOffset;
    std::optional<CornerMenu> cornerMenu_;
    Sprite* hintHand = nullptr;
    std::optional<Grip> grip_;
    Sprite* blackScreen = nullptr;
    Sprite* nutritionBoard = nullptr;
    std::vector<std::unique_ptr<Step>> steps_;
    size_t stepCount = 0;
    bool toolPicked = false;
    bool introDone = false;
    // How long the voice that is being said goes on.
    double voiceLeft_ = 0;
    Vec2 touchPoint;
    Vec2 tempPoint;
};

// Adds a picture at its parent's centre that is transparent until it is faded in.
Sprite* addClearLayer(Node* parent, const std::string& picture, int z = 0);

}  // namespace mirabun
