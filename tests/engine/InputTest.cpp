/*
 * Sends touches and keys through the player or straight to the director, and checks who hears
 * them. Listener writes down each event as a letter, so a test compares a whole history as one
 * string, and the Input fixture puts one at the bottom of the scene to show what got past the
 * nodes above.
 */
#include "engine/Widgets.h"
#include "support/Stage.h"

namespace mirabun {
namespace {

// Notes what reaches it: began, moved, ended, key.
class Listener : public Layer {
public:
    std::string heard;
    // How far to the right each move went.
    std::vector<double> moves;

    void init() override {}
    void onKeyReleased() override { heard += 'k'; }

private:
    void onTouchesBegan(Vec2) override { heard += 'b'; }
    void onTouchesMoved(Vec2 point) override {
        heard += 'm';
        moves.push_back(point.x);
    }
    void onTouchesEnded(Vec2) override { heard += 'e'; }
};

class Input : public Stage {
protected:
    const Callback click = [this] { ++clicks; };
    int clicks = 0;
    Listener* beneath = scene->add<Listener>(0);
};

// The listener above hears the touch begin and passes it on; once the menu has taken it, its end
// goes to the menu alone. The listener beneath hears nothing until the item is hidden, and then
// the last tap gives its "be".
TEST_F(Input, AMenuKeepsTheTouchesItTakesAndListenersPassThemOn) {
    Menu* menu = scene->add<Menu>(1);
    MenuItem* item = menu->addItem("red.png", click);
    const Listener* above = scene->add<Listener>(2);
    player.tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(beneath->heard, "");
    EXPECT_EQ(above->heard, "b");

    player.drag({0, 0}, {50, 50});
    player.down({0, 0});
    menu->setEnabled(false);
    menu->setEnabled(true);
    player.up({0, 0});
    item->setVisible(false);
    player.tap({0, 0});
    EXPECT_EQ(clicks, 1) << "slid off, cancelled and hidden";
    EXPECT_EQ(beneath->heard, "be");
}

TEST_F(Input, CancellingAndTheBackgroundEndTouches) {
    player.down({5, 5}, 0);
    player.down({9, 9}, 1);
    // Ends both touches, so the move after it belongs to none and is not heard. The tap and the
    // key after background leave no letter either.
    player.cancel();
    player.move({7, 7}, 0);
    player.down({5, 5});
    player.background();
    player.tap({5, 5});
    player.back();
    EXPECT_EQ(beneath->heard, "bbeebe");
}

TEST_F(Input, AFastMouseGivesOneMoveAFrameAndItsLastBeforeTheRelease) {
    player.down({0, 0}, 0);
    player.down({0, 0}, 1);
    for (const double x : {1, 2, 3}) {
        // Moves are kept per touch until the next frame, where the latest replaces the others: 3
        // and 30 are heard. The 5 has had no frame yet, so the release must hand it over before it
        // ends the touch.
        director().touchMoved({0, {x, 0}});
        director().touchMoved({1, {10 * x, 0}});
    }
    player.wait(1);
    director().touchMoved({0, {4, 0}});
    director().touchMoved({0, {5, 0}});
    player.up({5, 0});
    EXPECT_EQ(beneath->heard, "bbmmme");
    EXPECT_EQ(beneath->moves, (std::vector<double>{3, 30, 5}));
}

TEST_F(Input, DuringAFadeBothScenesRunAndNeitherGetsInput) {
    addSquare(scene.get(), "red", {50, 50})->run(moveBy(0.2, {100, 0}));
    const Scene next = createScene<Listener>();
    addSquare(next.get(), "green", {50, 50})->run(moveBy(0.2, {0, 100}));
    director().replaceScene(next, 1);
    // Asked for in the middle of a fade, this has no effect: next is still the scene that comes
    // in.
    director().replaceScene(createScene<Listener>());

    player.wait(0.25);
    // The old scene is half dark after a quarter of the fade, and the new one half lit after three
    // quarters. Both squares have finished their moves by then, so both scenes were running.
    EXPECT_NEAR(player.pixelAt({150, 50}).red, 128, 2);
    player.wait(0.5);
    EXPECT_NEAR(player.pixelAt({50, 150}).green, 128, 2);
    player.tap({5, 5});
    player.back();
    player.wait(0.2);
    player.back();
    EXPECT_EQ(beneath->heard, "");
    EXPECT_EQ(dynamic_cast<Listener&>(*next->children()[0]).heard, "k");
}

TEST_F(Input, AScrollViewTellsDragsFromClicksCoastsAndBouncesBack) {
    auto* view = scene->add<ScrollView>(1, ScrollView::Direction::Horizontal, Size{150, 200},
                                        Size{300, 200});
    auto* button = view->content()->add<Button>(0, "red.png", click);
    // The button reaches from 135 to 155 and the view ends at 150. A global z lifts the drawing
    // out of the cut, but a tap beyond the edge still misses.
    button->setPosition({145, 100});
    EXPECT_EQ(player.pixelAt({148, 100}), kRed);
    EXPECT_EQ(player.pixelAt({152, 100}), kNight) << "cut off at the edge";
    button->setGlobalZ(1);
    EXPECT_EQ(player.pixelAt({152, 100}), kRed) << "unless it is over everything";
    player.tap({152, 100});
    EXPECT_EQ(clicks, 0);
    player.drag({145, 100}, {140, 100});
    EXPECT_EQ(clicks, 1) << "a small slip is still a tap";

    player.down({145, 100});
    player.slide({145, 100}, {105, 100});
    EXPECT_THAT(view->content()->position(), IsNear(-40, 0));
    player.up({105, 100});
    EXPECT_EQ(clicks, 1);
    // After the release the content coasts on beyond the 40 it was dragged.
    player.wait(0.1);
    EXPECT_LT(view->content()->position().x, -45);

    player.drag({10, 20}, {400, 20});
    // Past 0 a gap opens at the left edge; the drag may pull the content there, and it then
    // returns to 0.
    EXPECT_GT(view->content()->position().x, 10);
    player.wait(2);
    EXPECT_THAT(view->content()->position(), IsNear(0, 0));
}

}  // namespace
}  // namespace mirabun
