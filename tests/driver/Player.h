#pragma once

#include "driver/Driver.h"
#include "shell/GameState.h"

namespace mirabun {

// A child at the screen. It knows no recipe: it looks at the pointing hand, listens for the click
// of a tool, and does as it is shown. Whatever it cannot do in good time is thrown as an error.
//
// With a folder in MIRABUN_SHOTS, it saves screenshots of every step there.
class Player : public Driver {
public:
    using Condition = std::function<bool()>;

    explicit Player(const DriverOptions& options = {});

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
    // Puts a finger down on what the hand points at and leaves it there. Returns its place.
    Vec2 grab();
    // Waits for input, and does the one thing that the screen asks for.
    void followHint();
    void followHintsUntil(const Condition& done);
    // Until the scene is running.
    void playTo(const std::string& sceneClass);

    // The scenes in which a tool was not taken where the hand pointed, and the player had to
    // search.
    const std::set<std::string>& searchedIn() const { return searchedIn_; }

    // Saves a screenshot if MIRABUN_SHOTS asks for them.
    void snap();

protected:
    void frame() override;

private:
    struct Pointing {
        Vec2 fingertip;
        Vec2 direction;
        bool straightDown;
    };

    std::optional<Pointing> hand() const;
    bool isOnControl(Vec2 point) const;
    bool tryPress(Vec2 point);
    void tapWhereShown();
    void useTool();
    void carry(const Pointing& goal);
    bool moveWhileAsked(Vec2 to);
    void search(Vec2 around);
    void sweep(Vec2 around);
    void stir(Vec2 around);
    void doWithoutHint();
    void nibble();
    double unit() const;

    Size size_;
    Vec2 finger_;
    bool handWasShown_ = false;
    std::set<std::string> searchedIn_;
    int nibbles_ = 0;
    std::string shotsFolder_;
    int shots_ = 0;
    double nextShotAt_ = -1;
};

}  // namespace mirabun
