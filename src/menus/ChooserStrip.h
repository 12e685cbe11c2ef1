#pragma once

#include "menus/Screen.h"

namespace mirabun {

// The sideways strip of big buttons from which a recipe or a smoothie is chosen.
class ChooserStrip {
public:
    struct Layout {
        // Design units.
        double y;
        double contentWidth;
        std::vector<Vec2> buttons;
        // The start of the buttons' picture and voice names, which go on with their number from 1.
        std::string picture;
        std::string voice;
    };

    // A choice ends the screen's input and is told at once; `leave` follows when the voice has
    // named it.
    ChooserStrip(Screen& screen, const Layout& layout, std::function<void(int)> onChoice,
                 Callback leave);
    ChooserStrip(const ChooserStrip&) = delete;
    ChooserStrip& operator=(const ChooserStrip&) = delete;

    // On the first visits, which the key counts, switches the screen's input off and scrolls to the
    // end and back to show that there is more.
    void playScrollHint(const std::string& counterKey);
    void setEnabled(bool enabled) { scroll_->setEnabled(enabled); }

private:
    void touchbtn1(Node& button);
    void CallIntertial(const std::string& counterKey);

    Screen& screen_;
    ScrollView* scroll_;
    std::string voice_;
    std::function<void(int)> onChoice_;
    Callback leave_;
};

}  // namespace mirabun
