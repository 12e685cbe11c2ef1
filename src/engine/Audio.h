#pragma once

#include <memory>
#include <string>

namespace mirabun {

// Looping music and sound effects, by file name. Without a device it keeps its state in silence.
class Audio {
public:
    Audio();
    ~Audio();

    // Returns how long it sounds, in seconds: 0 in silence.
    double playEffect(const std::string& name);
    // Until the effects are stopped.
    void loopEffect(const std::string& name);
    void stopEffects();

    // Loops from the start.
    void playMusic(const std::string& name);
    void pauseMusic();
    void resumeMusic();
    // Whether music has been started; it may be paused.
    bool hasMusic() const { return music_ != Music::None; }
    bool isMusicPlaying() const { return music_ == Music::Playing; }

    // Closes the device for good.
    void shutDown();

private:
    class Device;
    enum class Music { None, Playing, Paused };

    double startEffect(const std::string& name, bool looped);
    void setPaused(bool paused);

    std::unique_ptr<Device> device_;
    Music music_ = Music::None;
};

Audio& audio();

}  // namespace mirabun
