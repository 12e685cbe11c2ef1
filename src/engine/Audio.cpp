#include "engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <future>
#include <list>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/Host.h"

namespace mirabun {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kForever = -1;
constexpr int kAnyChannel = -1;
// Decoded effects kept for their next use.
constexpr size_t kEffectsKept = 16;
// Effects asked for while the device opens; beyond these the oldest are forgotten.
constexpr size_t kEffectsAwaited = 8;
// How long the end waits for a device that is still opening before leaving it behind.
constexpr Seconds kPatienceAtEnd{0.25};

// The file is closed here, since the mixer leaves open one that it does not recognise.
Mix_Chunk* decodeEffect(const std::string& name) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromFile(engine().assetPath(name).c_str(), "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

struct Outcome {
    bool isOpen = false;
    std::string reason;
};

// The only calls to the sound library that are made off the main thread, before it has a device.
Outcome openCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return {false, SDL_GetError()};
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0) {
        return {true, ""};
    }
    Outcome failed{false, SDL_GetError()};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return failed;
}

}  // namespace

// Opens the sound card on a thread of its own. The thread owns what it reports into, so a device
// that hangs can be left behind.
class Audio::Opening {
public:
    Opening() {
        std::promise<Outcome> promise;
        outcome_ = promise.get_future();
        thread_ = std::thread([promise = std::move(promise)]() mutable {
            promise.set_value(openCard());
            // What the library keeps for a thread that it did not make itself.
            SDL_TLSCleanup();
        });
    }

    ~Opening() {
        if (thread_.joinable()) {
            isOver(Seconds(0)) ? thread_.join() : thread_.detach();
        }
    }

    // Empty while it is still opening.
    std::optional<Outcome> take(Seconds patience) {
        if (!isOver(patience)) {
            return std::nullopt;
        }
        thread_.join();
        return outcome_.get();
    }

private:
    bool isOver(Seconds patience) const {
        return outcome_.wait_for(patience) == std::future_status::ready;
    }

    std::future<Outcome> outcome_;
    std::thread thread_;
};

// The open sound card and what has been loaded for it.
class Audio::Device {
public:
    Device() { Mix_AllocateChannels(kChannels); }

    ~Device() {
        effects_.clear();
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static void play(Mix_Chunk& chunk, bool looped) {
        Mix_PlayChannel(kAnyChannel, &chunk, looped ? kForever : 0);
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

    // Null if the effect does not load.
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

    // The one used longest ago comes first.
    std::list<Effect> effects_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

Audio::Audio() = default;

Audio::~Audio() {
    shutDown();
}

void Audio::open() {
    if (!opening_ && !device_) {
        opening_ = std::make_unique<Opening>();
    }
}

void Audio::update(double patienceSeconds) {
    const std::optional<Outcome> outcome =
        opening_ ? opening_->take(Seconds(patienceSeconds)) : std::nullopt;
    if (!outcome) {
        return;
    }
    opening_.reset();
    if (outcome->isOpen) {
        device_ = std::make_unique<Device>();
        playAwaiting();
    } else {
        logWarning("No sound: %s", outcome->reason.c_str());
    }
    awaiting_.clear();
}

// The music starts from its beginning. An effect starts from its beginning too, as a child would
// rather hear a whole word late than half of it, unless it would be over by now.
void Audio::playAwaiting() {
    if (hasMusic() && !device_->playMusic(musicName_)) {
        engine().reportMissing(musicName_);
    }
    if (music_ == Music::Paused) {
        Mix_PauseMusic();
    }
    const Clock::time_point now = Clock::now();
    for (const Awaiting& effect : awaiting_) {
        play(effect.name, effect.looped, now - effect.asked);
    }
}

// A device that opens at the last moment is closed again; one that hangs is left behind.
void Audio::shutDown() {
    if (opening_) {
        const std::optional<Outcome> outcome = opening_->take(kPatienceAtEnd);
        opening_.reset();
        if (outcome && outcome->isOpen) {
            device_ = std::make_unique<Device>();
        }
    }
    device_.reset();
    awaiting_.clear();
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
    if (opening_) {
        if (awaiting_.size() >= kEffectsAwaited) {
            awaiting_.erase(awaiting_.begin());
        }
        awaiting_.push_back({name, looped, Clock::now()});
    }
    return device_ ? play(name, looped, Seconds(0)) : 0;
}

double Audio::play(const std::string& name, bool looped, Seconds late) {
    Mix_Chunk* chunk = device_->load(name);
    if (!chunk) {
        engine().reportMissing(name);
        return 0;
    }
    const double seconds = Device::secondsOf(*chunk);
    if (looped || late.count() < seconds) {
        Device::play(*chunk, looped);
    }
    return seconds;
}

void Audio::stopEffects() {
    host().notice(Notice::EffectsStopped, "");
    awaiting_.clear();
    if (device_) {
        Mix_HaltChannel(kAnyChannel);
    }
}

void Audio::playMusic(const std::string& name) {
    host().notice(Notice::Music, name);
    music_ = Music::Playing;
    musicName_ = name;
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
