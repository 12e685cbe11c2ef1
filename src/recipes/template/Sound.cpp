/*
 * Looks up an effect's file in a table and plays it once or as a loop, either at once or as a step
 * of a sequence. The request to stop is answered before the lookup, because it has no row there.
 */
#include "recipes/template/Sound.h"

#include "engine/Engine.h"

namespace mirabun {
namespace {

struct Effect {
    Sound sound;
    const char* file;
    bool loops = false;
};

constexpr Effect kEffects[] = {
    {Sound::PourLoop, "pour_milk.mp3", true},
    {Sound::PowderLoop, "add_powder.mp3", true},
    {Sound::Stir, "stir_1.mp3"},
    {Sound::Whoosh, "whoo_came.mp3"},
    {Sound::Cut, "knife_cut.mp3"},
    {Sound::Rub, "rubbing_soap.mp3"},
    {Sound::Roll, "roll_dough.mp3"},
    {Sound::Drip, "Water_drop.mp3"},
    {Sound::FryLoop, "fry_donut.mp3", true},
    {Sound::MotorLoop, "machine_stir.mp3", true},
    {Sound::DrinkLoop, "drinkGlass.mp3", true},
};

constexpr std::array kPraise{
    "awesome.mp3",   "fantastic.mp3", "how ameing.mp3", "have a so much fun.mp3", "impressive.mp3",
    "nice work.mp3", "perfect.mp3",   "thank you.mp3",  "wonderful.mp3",          "superb.mp3",
    "very good.mp3", "well done.mp3", "nice going.mp3", "mind blowing.mp3",       "marvelous.mp3"};

}  // namespace

void DelaySound(Sound sound) {
    if (sound == Sound::StopAll) {
        return audio().stopEffects();
    }
    // The result is used unchecked, so a new value of Sound needs a row in kEffects.
    const Effect& effect = *std::ranges::find(kEffects, sound, &Effect::sound);
    if (!effect.loops) {
        audio().playEffect(effect.file);
    } else if (!director().isChanging()) {
        // A scene that is fading out would never stop its loop.
        audio().loopEffect(effect.file);
    }
}

Action sound(Sound sound) {
    // The sound starts when the sequence reaches this step, so the check for a changing scene is
    // made then too.
    return call([sound] { DelaySound(sound); });
}

double onFeedBackSound() {
    // The remainder keeps the index inside the array: a random 32 gives 32 % 15 = 2.
    return audio().playEffect(kPraise[engine().random() % kPraise.size()]);
}

}  // namespace mirabun
