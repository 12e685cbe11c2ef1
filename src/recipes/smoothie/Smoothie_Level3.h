#pragma once

#include "recipes/smoothie/Glass.h"
#include "recipes/template/FinalScene.h"

namespace mirabun {

// The smoothie's last scene: it sinks in its glass for as long as a finger is held on it.
class Smoothie_Level3 : public FinalScene {
public:
    Smoothie_Level3();

private:
    void addSprites() override;
    void onTouchesBegan(Vec2 point) override;
    void letGo() override;
    void checkSchedule() override;
    void sip();

    std::optional<Glass> glass;
    bool drinking = false;
};

}  // namespace mirabun
