#pragma once

#include <chrono>

#include "engine/Engine.h"
#include "shell/GameApplication.h"

namespace mirabun {

// A fresh folder, which is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct DriverOptions {
    Size size{768, 1024};
    // A fresh temporary folder if empty.
    std::filesystem::path data;
    // The built assets if empty.
    std::filesystem::path assets;
    uint32_t seed = 1;
    // Draws every frame, and waits for it.
    bool draw = false;
    // The web service; the device is offline without one.
    std::string feeds;
    HttpOptions http;
};

// Something the game did. The kinds are effect, music, stop, java, url, message, log, missing, end,
// unshared.
struct Event {
    double time = 0;
    std::string kind;
    std::string name;
    bool loop = false;
    std::vector<std::string> args;
};

// A sprite, menu item or button. The box is in screen units.
struct NodeInfo {
    std::string picture;
    Rect box;
    bool shown = false;
    int opacity = 0;
    int tag = 0;
    double rotation = 0;
    // Of a label.
    std::string text;
    // From the picture's space to the screen.
    Transform toWorld;
    // The box without the picture's transparent margins.
    Rect drawn;
};

// Plays the real game off screen on a virtual clock, and stands in for the activity. It starts as a
// launch does. There is one at a time.
class Driver : private Host {
public:
    explicit Driver(const DriverOptions& options = {});
    virtual ~Driver() = default;

    void wait(double seconds);
    // Each of these is followed by one frame.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(Vec2 point, int finger = 0);
    void cancel();
    void back();

    void background() { application_.enterBackground(); }
    void foreground() { application_.enterForeground(); }
    // Goes to a scene at once, with the shared state that it would have in play. The variant is the
    // smoothie's flavour, the fruit group or the roll's pass. False if there is no such scene.
    bool open(const std::string& sceneClass, int variant = 0);

    double time() const { return static_cast<double>(frames_) * kFrameSeconds; }
    // The class of the running scene's layer; during a fade, of the incoming one.
    std::string scene() const;
    // Whether the screen's own touch handlers would get a touch now.
    bool input() const;
    // In drawing order.
    std::vector<NodeInfo> nodes() const;
    Image screenshot();
    // What the still pictures that are shown hold, in drawing order.
    std::vector<Image> stills() const;
    // All since the start, or since they were last forgotten.
    const std::vector<Event>& events() const { return events_; }
    void forgetEvents() { events_.clear(); }
    // The looping effects that have been started and not stopped.
    const std::vector<std::string>& loops() const { return loops_; }

protected:
    virtual void frame();

private:
    void awaitResponses();
    void record(std::string kind, std::string name, std::vector<std::string> args = {});

    bool callStatic(const HostCall& call) override;
    void openUrl(const std::string& url) override { record("url", url); }
    void showMessage(const std::string& message, const std::string& title) override;
    void log(LogLevel, const std::string& line) override { record("log", line); }
    void notice(Notice notice, const std::string& name) override;

    bool draw_;
    long frames_ = 0;
    std::vector<Event> events_;
    std::vector<std::string> loops_;
    // Requests sent and work given.
    int askedSeen_ = 0;
    std::chrono::steady_clock::time_point patienceEnds_;
    TemporaryFolder folder_;
    Engine engine_;
    GameApplication application_;
};

}  // namespace mirabun
