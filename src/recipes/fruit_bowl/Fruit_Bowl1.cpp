#include "recipes/fruit_bowl/Fruit_Bowl1.h"

#include "recipes/fruit_bowl/fruits/FruitChain.h"
#include "shell/Music.h"

namespace mirabun {

void Fruit_Bowl1::init() {
    if (game.isAdActive) {
        addBannerStrip(Banner::Shown);
    }
    scenery = {addStretched("bg_3.png"), addStretched("table1.png", {384, 415}),
               addProp("FB_screen1_chopping_board.png", onScreen(384, 370))};
    applySoundSwitch();
    TouchStatus(false);
    game.FruitGroup = game.FruitGroup % kFruitGroups + 1;
    openDialog(DialogMode::NutritionBoard);
}

void Fruit_Bowl1::checkSchedule() {
    // Once the fruit is up, the signal of a closing pop-up is the fruit's.
    if (!introDone) {
        Screen::checkSchedule();
    }
}

void Fruit_Bowl1::ToolEntry() {
    introDone = true;
    addChild(createFirstFruit());
    // The fruit brings its own, and drawing both would only cost time.
    for (Sprite* covered : scenery) {
        covered->setVisible(false);
    }
}

}  // namespace mirabun
