/*
 * Arms a target by showing its hand and tagging it active; the first touch that hits it then hides
 * the hand and hands control to onTap.
 */
#include "recipes/template/Tap.h"

namespace mirabun {

Sprite* addTapHand(Node* parent, Vec2 offset) {
    Sprite* hand = addSprite(parent, "Indication_Hand_Anim_1.png", parent->centre() + offset);
    hand->setVisible(false);
    // The animation already runs while the hand is hidden, so `arm` just has to show it.
    hand->run(
        repeatForever(animate(0.2, {"Indication_Hand_Anim_2.png", "Indication_Hand_Anim_1.png"})));
    return hand;
}

void Tap::enter() {
    if (params_.entry) {
        // Arming is the last part of the sequence, so the hand stays hidden until the entry has
        // played out.
        scene.run(sequence(params_.entry, scene.armStep()));
    } else {
        scene.HandIndication();
    }
}

void Tap::arm() {
    params_.hand->setVisible(true);
    params_.target->setTag(Tag::Active);
}

void Tap::touchBegan(Vec2 point) {
    if (params_.target->tag() != Tag::Active || !params_.target->isAt(point)) {
        return;
    }
    params_.hand->setVisible(false);
    if (params_.keepsInput) {
        // The tag changes before onTap runs, so a second tap fails the test above and does not
        // start the action twice.
        params_.target->setTag(Tag::Used);
    } else {
        scene.useTool(*params_.target);
    }
    params_.onTap();
    if (params_.clicks) {
        playClick();
    }
}

}  // namespace mirabun
