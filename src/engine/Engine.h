#pragma once

#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Http.h"
#include "engine/KeptFrame.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "engine/View.h"
#include "engine/Worker.h"

namespace mirabun {

// What a host chooses for the engine.
struct EngineOptions {
    Size visibleSize{768, 1024};
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;
    // Whether a writable folder that cannot be made ends the game, which otherwise plays on and
    // keeps nothing.
    bool needsWritableFolder = false;
    uint32_t seed = std::random_device{}();
    HttpOptions http;
};

// A writable folder that is needed and cannot be made, in a line for the user.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Owns the services that the screens use, and runs the frames. There is one at a time, which
// `engine` finds; a host must exist for as long as it does. It throws a FolderError for a writable
// folder that it needs and cannot make.
class Engine {
public:
    // In the writable folder.
    static constexpr const char* kSettingsFile = "settings.json";

    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Null until a view is opened, which must be before anything is loaded or drawn.
    View* view() { return view_ ? &*view_ : nullptr; }
    void openView(const std::string& title, const ContextAttributes& attributes, WindowSize size);
    Size visibleSize() const { return options_.visibleSize; }

    std::filesystem::path assetPath(const std::string& name) const;
    std::filesystem::path writablePath(const std::string& name) const;
    const std::filesystem::path& writableFolder() const { return options_.writableFolder; }
    // Logs, once, that an asset did not load.
    void reportMissing(const std::string& name);
    uint32_t random() { return static_cast<uint32_t>(random_()); }

    // Runs one frame of logic.
    void step();
    // Runs as many frames as fit in the time that has passed, and keeps the rest.
    void advance(double seconds);
    // Draws what changed since the last frame and puts the picture in the window, to be presented.
    // False if nothing changed, when nothing is drawn.
    bool draw();
    // Shows what the last frame drew.
    void present();
    // The window lost its picture: the next frame is drawn whole.
    void redrawWhole();
    // What the screen shows, as last drawn.
    Image screen();
    // The frame drawn anew and whole, as the screen is to show it: apart from the screen, or in the
    // window where the screen is kept there, which then holds it.
    Image drawWhole();
    // The share of the screen that the last frame drew again.
    double redrawnShare() const { return kept_ ? kept_->redrawnShare() : 0; }
    // While stopped, no action or schedule advances and no response is delivered.
    void stop() { director_.setPaused(true); }
    void resume() {
        director_.setPaused(false);
        redrawWhole();
    }
    bool isStopped() const { return director_.isPaused(); }

    // Any thread may ask for these two; they are carried out on the main loop.
    void showMessage(const std::string& message, const std::string& title);
    void end();
    bool hasEnded() const { return ended_; }

private:
    friend Audio& audio();
    friend Director& director();
    friend HttpClient& http();
    friend Renderer& renderer();
    friend Settings& settings();
    friend TextureCache& textures();
    friend Worker& worker();

    // Makes `engine` answer from before the first member is built until the last one is gone.
    struct Registration {
        explicit Registration(Engine* engine);
        ~Registration();
    };

    void post(Callback task);
    void runPosted();
    // Of the game's pixels in the window.
    KeptFrame& keptFrame();
    void putOnScreen(const KeptFrame& kept);
    bool isBarred() const;
    // All of the window black, for a frame kept in it that is drawn whole.
    void clearWindow();

    Registration registration_{this};
    EngineOptions options_;
    std::mt19937 random_;
    std::set<std::string> missing_;
    std::mutex postedMutex_;
    std::vector<Callback> posted_;
    double unspentSeconds_ = 0;
    bool ended_ = false;
    Settings settings_;
    Audio audio_;
    std::optional<View> view_;
    std::optional<Renderer> renderer_;
    std::optional<KeptFrame> kept_;
    // The window's pixels that the last frame changed.
    std::vector<PixelBox> changes_;
    TextureCache textures_;
    Worker worker_;
    HttpClient http_;
    Director director_;
};

Engine& engine();

}  // namespace mirabun
