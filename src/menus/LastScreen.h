#pragma once

#include "menus/Screen.h"

namespace mirabun {

// The end of every recipe: the photo of the dish in a frame, to be shared.
class LastScreen : public Screen {
public:
    LastScreen();
    void init() override;

private:
    void addPhoto();
    void addMenuItem();
    void addButton(const std::string& picture, double x, Callback task);
    void share();
    // Saves the screen, without its buttons, as the photo, and then calls `onSaved`, or `onLost`
    // if it could not be saved.
    void GenerateImage(const std::filesystem::path& file, Callback onSaved, Callback onLost);
    void CallIntertial();
    void onTouchesBegan(Vec2 point) override { logPoint("End", point); }
    void onTouchesMoved(Vec2 point) override;

    Sprite* dishPhoto = nullptr;
};

}  // namespace mirabun
