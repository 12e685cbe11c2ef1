/*
 * Drives a Player through a dish or a dropped tool and checks the outcome, and offers small
 * readings of colours, store links and the saved photo. HeldWorker blocks the game's worker on a
 * promise, so that a test can act while work is pending.
 */
#include "support/Playthrough.h"

#include "engine/Files.h"
#include "support/Waiting.h"

namespace mirabun {

std::string screenName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(std::lround(info.param.width)) +
           numbered("x", std::lround(info.param.height));
}

Names playDish(Player& player, Recipe recipe, int flavour) {
    if (player.scene() != "LevelSelect") {
        player.open("LevelSelect");
    }
    // The prompts may include those of earlier dishes, so this count marks where the new ones
    // begin: with 4 before and 10 after, the last 6 are returned.
    const auto spokenBefore = std::ssize(player.prompts());
    player.startRecipe(recipe, flavour);
    player.playTo("LastScreen");
    EXPECT_THAT(player.named("missing"), testing::IsEmpty());
    EXPECT_THAT(player.loops(), testing::IsEmpty());
    const Names prompts = player.prompts();
    return {prompts.begin() + spokenBefore, prompts.end()};
}

void expectToolCanBeTriedAgain(Player& player) {
    const Vec2 first = player.grab();
    const int stars = player.timesHeard("particle.mp3");
    player.move(first + Vec2{0, 5});
    player.up(first);
    EXPECT_FALSE(player.input()) << "while the tool goes back";
    const Vec2 second = player.grab();
    EXPECT_LT((second - first).length(), 80) << "the same tool is asked for";
    EXPECT_EQ(player.timesHeard("particle.mp3"), stars);
    player.up(second);
}

int difference(Pixel one, Pixel other) {
    return std::max({std::abs(one.red - other.red), std::abs(one.green - other.green),
                     std::abs(one.blue - other.blue), std::abs(one.alpha - other.alpha)});
}

Names storeLinks(const Player& player) {
    Names links;
    for (const Event& event : player.events()) {
        if (event.name == "showMoreApps") {
            links.push_back(event.args.at(0));
        }
    }
    return links;
}

Image savedPhoto() {
    return Image::load(engine().writablePath(kPhotoFile)).value();
}

HeldWorker::HeldWorker() {
    // The future is shared because a lambda that holds a plain one cannot be copied.
    worker().run([held = letGo_.get_future().share()] {
        held.wait();
        return Callback();
    });
}

void HeldWorker::letGo() {
    // A promise can be fulfilled only once, and the destructor calls this again after a test has.
    if (!std::exchange(isLetGo_, true)) {
        letGo_.set_value();
    }
    waitUntil([] { return !worker().isBusy(); }, "the worker to be done");
}

}  // namespace mirabun
