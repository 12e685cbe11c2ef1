/*
 * Provides the parts from which the fruit scenes are built: bowl, board, fruit and knife, and the
 * steps for cutting and carrying. A subclass adds the sprites first, because the step builders
 * read them at once. Cutting works on the fruit at its home, and carrying brings in the bowl,
 * hides the fruit and reveals a prepared filling. When all is done, `handOverFrom` picks what
 * follows.
 */
#include "recipes/fruit_bowl/fruits/FruitScene.h"

namespace mirabun {
namespace {

constexpr int kKnifeZ = 11;

}  // namespace

// The home is kept twice, as the design point it was given and as the point on the table made from
// it.
FruitScene::FruitScene(Fruit fruit, Vec2 home)
    : RecipeScene({.tableHeight = 370,
                   .banner = Banner::Hidden,
                   .Next_Wait = [fruit] { handOverFrom(fruit); }}),
      fruitHome(onTable(home)),
      fruit_(fruit),
      designHome_(home) {}

// The fillings are added between the bowl's back and front and stay hidden until carried in. Their
// order matters: `Carry::fill` is an index into it.
void FruitScene::addBowl(const std::vector<Fill>& fills, double y) {
    bowlBack = addProp("FB_screen2_bowl_back.png", onTable(1201, y));
    for (const Fill& fill : fills) {
        Sprite* content = bowlFill.emplace_back(addSprite(bowlBack, fill.picture, fill.at));
        content->setScale(fill.scale);
        content->setVisible(false);
    }
    bowlFront = addCentred(bowlBack, "FB_screen2_bowl_frant.png");
    loggedSpace = bowlBack;
}

void FruitScene::addChoppingBoard() {
    addProp("FB_screen1_chopping_board.png", onTable(384, 370));
}

void FruitScene::addKnife() {
    knife = addProp("knife.png", onTable(1470, 265), kKnifeZ);
}

void FruitScene::addFruit(const std::string& picture) {
    fruitSprite = addProp(picture, fruitParked());
}

// Only x changes; the bowl keeps the height it was given in `addBowl`.
void FruitScene::slideBowlIn() {
    bringIn(bowlBack, {401 * scaleX, bowlBack->position().y});
}

// The fruit is put back at its parked place and shown first, so the same sprite can come in more
// than once.
void FruitScene::slideFruitIn() {
    fruitSprite->setPosition(fruitParked());
    fruitSprite->setVisible(true);
    bringIn(fruitSprite, fruitHome);
}

// The caller's tool and stroke bring only the extras, such as `onEnter` or `onCut`. Sprite, rest,
// hint, goal and both ends of the stroke are overwritten here.
void FruitScene::addCutStep(const Cut& cut, Tool tool, KnifeStroke::Params stroke, Vec2 knifeRest) {
    tool.sprite = knife;
    tool.rest = onTable(knifeRest);
    tool.hint = {onTable(661, 532)};
    tool.goal = {uncutFruit(), onFruit(cut.mark), Hint{onFruit(cut.hint)}};
    stroke.from = onFruit(cut.from);
    stroke.to = onFruit(cut.to);
    addStep<KnifeStroke>(std::move(tool), std::move(stroke));
}

void FruitScene::addCarryStep(const Carry& carry) {
    // The fruit is already in place, so what comes in is the bowl, started by `onEnter`; the entry
    // delay is there for its slide.
    const Tool tool{.sprite = fruitSprite,
                    .rest = carry.rest.value_or(fruitHome),
                    .hint = {onFruit(carry.hint)},
                    .goal = {{bowlBack, bowlFront}, onTable(395, 800), Hint{onTable(386, 862)}},
                    .entry = Entry::InPlace,
                    .entryDelay = kEntrySeconds,
                    .restPicture = carry.restPicture,
                    .heldPicture = carry.heldPicture,
                    .onEnter = [this, z = carry.z] {
                        fruitSprite->setZ(z);
                        slideBowlIn();
                    }};
    // The filling is looked up when the step is added, so `addBowl` must have run and `carry.fill`
    // must be below the number of fills.
    addStep<Drag>(tool, [this, fill = bowlFill[carry.fill], pause = carry.pauseSeconds] {
        // Fruit and filling change places in one go, so the fruit seems to land in the bowl. The
        // pause then leaves time to see it before the next step.
        fruitSprite->setVisible(false);
        fill->setVisible(true);
        run(sequence(praise(fill), delay(pause), nextStep()));
    });
}

// The hand-over waits for a pop-up or the board to go, and is dropped once the player has left.
void FruitScene::Next_Wait() {
    if (!isBlocked()) {
        handOverFrom(fruit_);
    } else if (!isLeaving()) {
        // The next try goes through an action instead of a direct call, and each try checks both
        // conditions afresh.
        run(call([this] { Next_Wait(); }));
    }
}

}  // namespace mirabun
