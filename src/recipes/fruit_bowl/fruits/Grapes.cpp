/*
 * Lets the player pick a bunch one grape at a time and fills the bowl in the order of the picks.
 * Each grape has an overlay on the bunch and a loose copy at the same index, while a slot in the
 * bowl belongs to no grape until a pick gives it a picture. The scene's step hands touches to
 * pickAt, which chooses a grape, and pick runs the flight and keeps the count. It is the last pick
 * that asks for the next step.
 */
#include "recipes/fruit_bowl/fruits/Grapes.h"

#include "engine/Files.h"
#include "recipes/template/Tap.h"

namespace mirabun {
namespace {

// From the back of the bunch to its front.
constexpr Vec2 kGrapePlaces[] = {{452, 663}, {430, 595}, {371, 578}, {391, 632},
                                 {433, 534}, {411, 605}, {368, 702}, {415, 677},
                                 {460, 601}, {372, 555}, {328, 620}};
// In the bowl's space, in the order in which they are filled.
constexpr Vec2 kSlotPlaces[] = {{76, 70},   {127, 60}, {175, 74}, {134, 80}, {76, 95},  {200, 94},
                                {110, 117}, {58, 116}, {139, 75}, {123, 85}, {151, 126}};
constexpr size_t kGrapes = std::size(kGrapePlaces);

// Marks an overlay whose grape is gone, so that its loose copy, which may still be in flight, is
// not picked twice.
constexpr int kPickedTag = 10;
constexpr double kFlightSeconds = 0.5;
constexpr double kSecondsBetweenPicks = 0.6;

std::string picture(std::string_view start, size_t grape) {
    return numbered(start, static_cast<int>(grape) + 1, ".png");
}

std::string loosePicture(size_t grape) {
    return picture("FB_screen1_fruit1_10_", grape);
}

}  // namespace

// The scene's one step. Input stays on to its end and beyond.
class Grapes::Picking : public Step {
public:
    Picking(RecipeScene& scene, Grapes& grapes) : Step(scene), grapes_(grapes) {}

    void enter() override {
        grapes_.slideFruitIn();
        grapes_.slideBowlIn();
        scene.run(sequence(delay(kEntrySeconds), scene.armStep()));
    }
    void arm() override { grapes_.tapHand->setVisible(true); }
    void touchBegan(Vec2 point) override { grapes_.pickAt(point); }

private:
    Grapes& grapes_;
};

Grapes::Grapes() : FruitScene(kFruit, {373, 646}) {}

void Grapes::addSprites() {
    // Comes first, since the overlays and the tap hand are attached to the fruit's sprite.
    addFruit("FB_screen1_fruit_10.png");
    std::vector<Fill> slots;
    for (size_t i = 0; i < kGrapes; ++i) {
        grapeOverlays.push_back(addCentred(fruitSprite, picture("FB_screen1_fruit_10_", i)));
        flyingGrapes.push_back(addProp(loosePicture(i), onFruit(kGrapePlaces[i]), kCarriedZ));
        flyingGrapes.back()->setVisible(false);
        slots.push_back({loosePicture(i), kSlotPlaces[i], 0.7});
    }
    tapHand = addTapHand(fruitSprite);
    addBowl(slots, 345);
}

void Grapes::addSteps() {
    addStep<Picking>(*this);
}

void Grapes::pickAt(Vec2 point) {
    // Front to back, so where grapes overlap the foremost unpicked one is tried first. takeTurn is
    // asked last, so a tap that hits no grape never reaches it.
    for (size_t i = kGrapes; i-- > 0;) {
        if (grapeOverlays[i]->tag() != kPickedTag && flyingGrapes[i]->isAt(point) &&
            takeTurn(kSecondsBetweenPicks)) {
            return pick(i);
        }
    }
}

void Grapes::pick(size_t grape) {
    tapHand->setVisible(false);
    grapeOverlays[grape]->setTag(kPickedTag);
    grapeOverlays[grape]->setVisible(false);
    flyingGrapes[grape]->setVisible(true);
    flyingGrapes[grape]->run(sequence(moveTo(kFlightSeconds, onTable(393, 435)), hide()));
    // Slots go by the count of picks: if grape 10 is picked first, it gets slot 0, whose picture
    // is changed to match. The slot shows after 0.5 seconds, as the flying copy hides.
    Sprite* slot = bowlFill[grapesPicked++];
    slot->setPicture(loosePicture(grape));
    slot->run(sequence(delay(kFlightSeconds), show()));
    DelaySound(Sound::Whoosh);
    if (grapesPicked == kGrapes) {
        run(sequence(delay(kFlightSeconds), praise(bowlBack), delay(kHandOverSeconds), nextStep()));
    }
}

}  // namespace mirabun
