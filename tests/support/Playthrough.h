#pragma once

#include <gmock/gmock.h>

#include <future>

#include "driver/Player.h"

namespace mirabun {

using Names = std::vector<std::string>;

// The base of the tests that run on a tablet, a tall phone and a wide screen.
class OnEveryScreen : public testing::TestWithParam<Size> {
protected:
    Player player{{.size = GetParam()}};
};

std::string screenName(const testing::TestParamInfo<Size>& info);

#define RUN_ON_EVERY_SCREEN(Suite) \
    INSTANTIATE_TEST_SUITE_P(      \
        , Suite, testing::Values(Size{768, 1024}, Size{720, 1600}, Size{1280, 720}), screenName)

// Plays a dish by touch from the recipe chooser to the final screen, and expects no asset to be
// missing and no loop to be left sounding. Returns the prompts that were spoken.
Names playDish(Player& player, Recipe recipe, int flavour = 1);

// Expects that the tool the hand points at, let go at once, goes back and is asked for again.
void expectToolCanBeTriedAgain(Player& player);

// The greatest difference between two colours in any channel.
int difference(Pixel one, Pixel other);

// The links that the activity has been asked to open.
Names storeLinks(const Player& player);

// The photo of the dish, as it is in the writable folder.
Image savedPhoto();

// Keeps the game's worker busy until it is let go, at the latest when this goes.
class HeldWorker {
public:
    HeldWorker();
    HeldWorker(const HeldWorker&) = delete;
    HeldWorker& operator=(const HeldWorker&) = delete;
    ~HeldWorker() { letGo(); }

    // Returns once the worker has done all that it was given.
    void letGo();

private:
    std::promise<void> letGo_;
    bool isLetGo_ = false;
};

}  // namespace mirabun
