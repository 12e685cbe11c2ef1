#pragma once

#include "menus/Screen.h"

namespace mirabun {

// The fruit bowl's first scene: it moves on to the next group of fruits and shows that group's
// nutrition board. Then it only carries the first fruit, and takes no input itself.
class Fruit_Bowl1 : public Screen {
public:
    Fruit_Bowl1() : Screen(0) {}

private:
    void init() override;
    void checkSchedule() override;
    void onPopupClosed() override { ToolEntry(); }
    void ToolEntry();

    // What is seen behind the board.
    std::vector<Sprite*> scenery;
    bool introDone = false;
};

}  // namespace mirabun
