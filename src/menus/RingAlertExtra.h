#pragma once

#include "menus/Popup.h"

namespace mirabun {

// The dialog pop-up. By `AlertIndexEx` it is the back key's question, the nutrition board or the
// panel of social links.
class RingAlertExtra : public Popup {
public:
    void init() override;

private:
    struct Choice {
        Sprite* button;
        Callback act;
        // It ends the screen, and so the effects that are sounding.
        bool silences;
    };

    void addBackKeyDialog();
    void addBoard();
    void addSocialPanel();
    Sprite* addChoice(const std::string& picture, Vec2 position, Callback act,
                      bool silences = false);
    Sprite* addLink(const std::string& picture, Vec2 position, const std::string& link);

    void stay();
    void leaveRecipe();
    void quit();
    void takeNoMoreChoices();
    void closeSocialPanel();
    void close();

    void onTouchesBegan(Vec2 point) override;
    bool keepsTouches() const override { return mode_ == DialogMode::Social; }

    const DialogMode mode_ = game.AlertIndexEx;
    Sprite* alertPanel = nullptr;
    Sprite* closeButton = nullptr;
    std::vector<Choice> choices_;
};

}  // namespace mirabun
