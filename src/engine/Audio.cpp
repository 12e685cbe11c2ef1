#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <list>

#include "engine/Engine.h"
#include "engine/Host.h"

namespace mirabun {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
// Decoded effects kept for their next use.
constexpr size_t kEffectsKept = 16;

// The file is closed here, since the mixer leaves open one that it does not recognise.
Mix_Chunk* decodeEffect(const std::string& name) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromFile(engine().assetPath(name).c_str(), "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

}  // namespace

// The open sound card and what has been loaded for it.
class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) ==
                0) {
                Mix_AllocateChannels(kChannels);
                return std::make_unique<Device>();
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        logWarning("No sound: %s", SDL_GetError());
        return nullptr;
    }

    ~Device() {
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Null if the effect does not load.
    const Mix_Chunk* playEffect(const std::string& name, bool looped) {
        Mix_Chunk* chunk = load(name);
        if (chunk) {
            Mix_PlayChannel(kAnyChannel, chunk, looped ? kForever : 0);
        }
        return chunk;
    }

    static double secondsOf(const Mix_Chunk& chunk) {
        int rate = 0;
        uint16_t format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        const int bytesPerSecond = rate * channels * SDL_AUDIO_BITSIZE(format) / CHAR_BIT;
        return bytesPerSecond > 0 ? chunk.alen / static_cast<double>(bytesPerSecond) : 0;
    }

    bool playMusic(const std::string& name) {
        music_.reset(Mix_LoadMUS(engine().assetPath(name).c_str()));
        return music_ && Mix_PlayMusic(music_.get(), kForever) == 0;
    }

private:
    struct Effect {
        std::string name;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
    };

    static bool isSounding(const Effect& effect) {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.chunk.get()) {
                return true;
            }
        }
        return false;
    }

    Mix_Chunk* load(const std::string& name) {
        if (const auto kept = std::ranges::find(effects_, name, &Effect::name);
            kept != effects_.end()) {
            effects_.splice(effects_.end(), effects_, kept);
            return kept->chunk.get();
        }
        const auto idle = std::ranges::find_if_not(effects_, isSounding);
        if (effects_.size() >= kEffectsKept && idle != effects_.end()) {
            effects_.erase(idle);
        }
        effects_.push_back({name, {decodeEffect(name), Mix_FreeChunk}});
        return effects_.back().chunk.get();
    }

    // The one used longest ago comes first.
    std::list<Effect> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

Audio::Audio() : device_(Device::open()) {}

Audio::~Audio() = default;

void Audio::shutDown() {
    device_.reset();
    music_ = Music::None;
}

double Audio::playEffect(const std::string& name) {
    return startEffect(name, false);
}

void Audio::loopEffect(const std::string& name) {
    startEffect(name, true);
}

double Audio::startEffect(const std::string& name, bool looped) {
    host().notice(looped ? Notice::LoopedEffect : Notice::Effect, name);
    if (!device_) {
        return 0;
    }
    const Mix_Chunk* chunk = device_->playEffect(name, looped);
    if (!chunk) {
        engine().reportMissing(name);
        return 0;
    }
    return Device::secondsOf(*chunk);
}

void Audio::stopEffects() {
    host().notice(Notice::EffectsStopped, "");
    if (device_) {
        Mix_HaltChannel(kAnyChannel);
    }
}

void Audio::playMusic(const std::string& name) {
    host().notice(Notice::Music, name);
    music_ = Music::Playing;
    if (device_ && !device_->playMusic(name)) {
        engine().reportMissing(name);
    }
}

void Audio::pauseMusic() {
    setPaused(true);
}

void Audio::resumeMusic() {
    setPaused(false);
}

void Audio::setPaused(bool paused) {
    if (!hasMusic()) {
        return;
    }
    music_ = paused ? Music::Paused : Music::Playing;
    if (device_) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }
}

}  // namespace mirabun
