#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace mirabun {

// Looping music and sound effects, by file name. Without a device it keeps its state in silence.
// The device is opened in the background, since a sound server may be slow to answer or never
// answer; what is asked for meanwhile waits for it.
class Audio {
public:
    Audio();
    ~Audio();

    // Once the view is open.
    void open();
    // Takes up the device once it has opened, with the music and the effects asked for meanwhile.
    // Once a frame; a host whose clock stands still may wait this long for the device.
    void update(double patienceSeconds = 0);

    // Returns how long it sounds, in seconds: 0 in silence, and while the device is opening.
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
    class Opening;
    enum class Music { None, Playing, Paused };
    // An effect asked for while the device was opening.
    struct Awaiting {
        std::string name;
        bool looped = false;
        std::chrono::steady_clock::time_point asked;
    };

    void playAwaiting();
    double startEffect(const std::string& name, bool looped);
    // Unless it would be over by now, when it was asked for this long ago.
    double play(const std::string& name, bool looped, std::chrono::duration<double> late);
    void setPaused(bool paused);

    std::unique_ptr<Opening> opening_;
    std::unique_ptr<Device> device_;
    std::vector<Awaiting> awaiting_;
    std::string musicName_;
    Music music_ = Music::None;
};

Audio& audio();

}  // namespace mirabun
