/*
 * Plays a cartoon over the screen with a timed row of sounds, then removes itself. The sounds and
 * the removal are two separate actions running side by side.
 */
#include "menus/LoadingOverlay.h"

#include "engine/Audio.h"
#include "engine/Skeleton.h"

namespace mirabun {
namespace {

struct Cue {
    const char* sound;
    int times;
    // After each.
    double waitSeconds;
};

constexpr Cue kSoundTrack[] = {{"main panel tap.mp3", 8, 0.41},
                               {"main panel tap.mp3", 1, 0.40},
                               {"cake_tap.mp3", 1, 1.42},
                               {"item go woosh.mp3", 6, 0.5},
                               {"Char_jump.mp3", 1, 1.07}};

}  // namespace

void LoadingOverlay::init() {
    addStretched("loading_bg.png");
    addProp("loading_rays.png", visibleSize.centre())->run(spinForever(5));
    auto* loadingAnimation =
        add<Skeleton>(0, "food_loading_screen.json", "food_loading_screen.atlas", "loading_ani");
    loadingAnimation->setPosition(onScreen(378, 200));
    loadingAnimation->setScale(scaleMin);
    playSoundTrack();
    run(sequence(delay(kSeconds), removeSelf()));
}

void LoadingOverlay::playSoundTrack() {
    std::vector<Action> track;
    for (const Cue& cue : kSoundTrack) {
        // The reference stays good after the loop because the cues lie in a static array.
        const Action play = call([&cue] { audio().playEffect(cue.sound); });
        // Each cue is repeated with its wait; all waits add up to 9.17 seconds, within the 11 that
        // the layer lives.
        track.insert(track.end(), cue.times, sequence(play, delay(cue.waitSeconds)));
    }
    run(sequence(std::move(track)));
}

}  // namespace mirabun
