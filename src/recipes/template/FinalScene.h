#pragma once

#include "recipes/template/Snapshot.h"

namespace mirabun {

// The frame of every recipe's last scene: the photo of the dish, the nutrition board once more, a
// sign that says what to do, and the camera button that leads to the final screen.
class FinalScene : public RecipeScene {
protected:
    // Fills in what all last scenes share.
    explicit FinalScene(SceneSetup setup);

    // Writes the photo of the backdrop with the given props.
    void GeneratingRenderTexture2(const std::vector<Node*>& props) const;
    // The sign waits beside the screen, and comes in when the board has gone to just above the
    // dish, so that it hides neither the dish nor a face above it.
    void addSign(const std::string& picture, const std::vector<Node*>& dish);
    // Lets the player eat; a scene that has a step starts it instead.
    virtual void onSignGone() { TouchStatus(true); }
    // Brings the camera in, unless it has been already. Praise follows after the given time.
    void revealCamera(double praiseDelay = 1);

private:
    void init() override;
    void begin() override;

    Sprite* tapToEatHint = nullptr;
    Vec2 landing_;
    bool cameraRevealed = game.isDebug;
};

}  // namespace mirabun
