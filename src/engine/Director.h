#pragma once

#include <map>

#include "engine/Layer.h"

namespace mirabun {

// Logic advances in steps of this length, whatever the display does.
inline constexpr double kFrameSeconds = 1.0 / 60;

// Runs one scene at a time, changes it, and hands it the player's input.
class Director {
public:
    // The change takes effect between frames, through black if it takes time. Meanwhile both scenes
    // run, neither gets input, and a further change is ignored. The first scene starts at once.
    void replaceScene(Scene scene, double fadeSeconds = 0);
    bool isChanging() const { return incoming_ != nullptr; }
    // Ends a change in progress at once.
    void finishChange();
    // The running scene, or the one that is coming in.
    Node* scene() const { return (incoming_ ? incoming_ : running_).get(); }

    // A paused scene neither advances nor gets input; pausing lets go of the touches.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    bool takesInput() const { return running_ && !isChanging() && !paused_; }

    void step();
    void draw(Renderer& renderer) const;
    // Keeps a removed node alive until the frame ends, so that a call-back may remove its own node.
    void keepUntilFrameEnds(std::shared_ptr<Node> node) { removed_.push_back(std::move(node)); }

    void touchBegan(const Touch& touch);
    // However fast a device reports, a finger moves at most once in a frame: its latest move is
    // delivered as the next frame begins, or before its touch ends.
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    // Ends every touch as if its finger were lifted where it is.
    void cancelTouches();
    // Ends every touch and clicks nothing, as when something else takes the player's hand.
    void letGo();
    void keyReleased();

private:
    struct Finger {
        Vec2 point;
        // The move to that point has not been delivered yet.
        bool moved = false;
        // Whether a node took the touch, and which one.
        bool kept = false;
        std::weak_ptr<Node> keeper;
    };

    // Offers something to the running scene's nodes from the top down, until one answers true.
    void offer(const std::function<bool(Node&)>& take);
    void deliver(const Finger& finger, void (Node::*handler)(const Touch&), const Touch& touch);
    void deliverMove(int number);
    void deliverMoves();

    Scene running_;
    Scene incoming_;
    bool paused_ = false;
    double fadeSeconds_ = 0;
    int fadeFrames_ = 0;
    std::map<int, Finger> fingers_;
    std::vector<std::shared_ptr<Node>> removed_;
};

Director& director();

}  // namespace mirabun
