#pragma once

#include "driver/Pointing.h"
#include "shell/GameState.h"

namespace mirabun {

// A child at the screen. It knows no recipe, only what tools and vessels look like. It does exactly
// what the hand shows, once, and never feels about: being refused is thrown as an error.
//
// With a folder in MIRABUN_SHOTS, it saves screenshots of every step there.
class Player : public Driver {
public:
    using Condition = std::function<bool()>;

    // Where it presses a tool and drags it: at the hand's fingertip, or at the middle of the tool
    // that the fingertip is on and to the middle of what the finger points at. It taps the
    // fingertip of a tapping hand, or the middle of what that is on.
    enum class Aim { Fingertip, Middle };

    explicit Player(const DriverOptions& options = {});

    Aim aim = Aim::Fingertip;

    // Looking. A picture is seen if it is shown, not transparent and on the screen.
    std::vector<NodeInfo> seen(const std::string& pictureStart) const;
    bool sees(const std::string& pictureStart) const { return !seen(pictureStart).empty(); }
    // The topmost such picture.
    NodeInfo find(const std::string& pictureStart) const;
    Vec2 centreOf(const std::string& pictureStart) const { return find(pictureStart).box.centre(); }
    Pixel pixelAt(Vec2 point);

    // Listening: the names of the events of a kind, in their order.
    std::vector<std::string> named(const std::string& kind) const;
    int timesHeard(const std::string& effect) const;
    // The effects heard, of those that are spoken and are no praise.
    std::vector<std::string> prompts() const;

    void waitUntil(const Condition& condition, const std::string& what, double limitSeconds = 30);
    void waitForInput();
    void waitForScene(const std::string& sceneClass);

    void tap(Vec2 point, int finger = 0);
    void tapOn(const std::string& pictureStart, int finger = 0) {
        tap(centreOf(pictureStart), finger);
    }
    // Moves the finger that is down in a straight line, a little each frame.
    void slide(Vec2 from, Vec2 to);
    void drag(Vec2 from, Vec2 to);
    // Opens the drawer if need be, and presses Home.
    void goHome(int finger = 0);

    // Scrolls a chooser to a button, taps it and waits for the scene that follows.
    void choose(const std::string& picture);
    // From the recipe chooser; the flavour counts for the smoothie only.
    void startRecipe(Recipe recipe, int flavour = 1);
    // The tools and vessels that it knows by sight and sees.
    std::vector<NodeInfo> toolsSeen() const;
    // The tool that the fingertip of the hand is on now, if there is such a hand.
    std::optional<NodeInfo> toolPointedAt() const;
    // The tool that the fingertip is on, once the screen waits for the player, and where it is
    // pressed.
    std::pair<NodeInfo, Vec2> toolShown();
    // Puts a finger down on the tool that the fingertip is on and leaves it there. Returns its
    // place.
    Vec2 grab();
    // Waits for input, and does the one thing that the screen asks for.
    void followHint();
    void followHintsUntil(const Condition& done);
    // Until the scene is running.
    void playTo(const std::string& sceneClass);

    // Saves a screenshot if MIRABUN_SHOTS asks for them.
    void snap();

protected:
    void frame() override;

private:
    std::optional<Pointing> hand() const;
    void tapAsShown();
    void useTool();
    Vec2 destination(const Pointing& pointing) const;
    void carry();
    bool moveWhileAsked(Vec2 to);
    void rub(const std::vector<Vec2>& round);
    void doWithoutHint();
    void nibble();
    double unit() const;

    Size size_;
    Vec2 finger_;
    int nibbles_ = 0;
    std::string shotsFolder_;
    int shots_ = 0;
    double nextShotAt_ = -1;
};

}  // namespace mirabun
