/*
 * Checks how sounds asked for before the audio device is open are carried out once it is. The
 * fixture writes a generated WAV into the assets folder and installs an empty scene; each test
 * makes its requests, lets one frame pass and then asks SDL_mixer itself what is playing or
 * paused.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "driver/Player.h"
#include "engine/Files.h"

namespace mirabun {
namespace {

constexpr int kToneRate = 44100;
constexpr int kToneSamples = kToneRate;  // A second.

std::string littleEndian(uint32_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) {
        text += static_cast<char>(value >> (8 * byte) & 0xff);
    }
    return text;
}

// A steady tone as a WAV file: mono, 16 bits.
std::string tone() {
    const uint32_t dataBytes = kToneSamples * 2;
    // The 36 bytes that follow the RIFF size field, apart from the samples, are 4 for WAVE, 8 + 16
    // for the fmt chunk and 8 for the data chunk's header.
    std::string wav = "RIFF" + littleEndian(36 + dataBytes, 4) + "WAVEfmt " + littleEndian(16, 4) +
                      littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(kToneRate, 4) +
                      littleEndian(kToneRate * 2, 4) + littleEndian(2, 2) + littleEndian(16, 2) +
                      "data" + littleEndian(dataBytes, 4);
    for (int sample = 0; sample < kToneSamples; ++sample) {
        // 50 samples high and 50 low make a period, so the tone has 44100 / 100 = 441 of them a
        // second.
        wav += littleEndian(sample % 100 < 50 ? 8000 : -8000, 2);
    }
    return wav;
}

// The device opens while the game launches; until its first frame takes it up, what is asked for
// waits.
class Sound : public testing::Test {
protected:
    Sound() {
        writeFile(assets.path() / "tone.wav", tone());
        director().replaceScene(std::make_shared<Node>());
    }

    TemporaryFolder assets;
    Player player{{.size = {200, 200}, .assets = assets.path()}};
};

TEST_F(Sound, WhatIsAskedForBeforeTheDeviceIsOpenIsHeardOnceItIs) {
    audio().playMusic("tone.wav");
    audio().loopEffect("tone.wav");
    audio().playEffect("tone.wav");
    player.wait(kFrameSeconds);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    // The looped and the single effect take a channel each; music is not counted among the
    // channels.
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(Sound, WhatIsPausedOrStoppedBeforeTheDeviceIsOpenStaysSo) {
    audio().playMusic("tone.wav");
    audio().pauseMusic();
    audio().loopEffect("tone.wav");
    audio().stopEffects();
    audio().playEffect("tone.wav");
    player.wait(kFrameSeconds);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace mirabun
