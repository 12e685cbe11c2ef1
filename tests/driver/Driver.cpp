/*
 * Runs the game without a window or sound, one frame at a time, and records what it asks of its
 * host. Time is the count of frames, which waits, touches and keys advance; before each step the
 * real clock may wait for outstanding responses and background work. Touches and keys go to the
 * director, while scene(), input() and nodes() read the scene tree as it stands. The host's
 * callbacks end in record(), and notices also keep the list of running loops that open() looks at.
 */
#include "driver/Driver.h"

#include <cxxabi.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "driver/Scenes.h"
#include "engine/Arguments.h"
#include "engine/RenderTarget.h"
#include "menus/Screen.h"
#include "shell/BuildSettings.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. Were it unloaded, that would look like a leak.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) noexcept {
    // Zero reports success, so callers carry on as if the library were gone.
    return 0;
}
#endif

namespace mirabun {
namespace {

using namespace std::chrono_literals;

// How long the virtual clock stands still for a response on its way, a picture being unpacked, or
// the sound device to open.
constexpr auto kPatience = 1s;

// These settings are shared, so each new Driver overwrites what the last one left. Empty feeds
// leave the service address empty, which callStatic() then reports as no connection.
void useTestSettings(const DriverOptions& options) {
    const std::string site = "https://links.test/";
    buildSettings.webServiceBase = options.feeds;
    buildSettings.appStoreLink = site + "app";
    buildSettings.publisherSearchLink = site + "publisher";
    buildSettings.facebookPageLink = site + "facebook";
    buildSettings.twitterPageLink = site + "twitter";
    buildSettings.youtubeChannelLink = site + "youtube";
    buildSettings.privacyPolicyLink = site + "privacy";
    buildSettings.houseBannerLinks = {site + "banner1", site + "banner2", site + "banner3"};
}

// Called while engine_ is being constructed, so that SDL finds both variables set when it starts.
EngineOptions offScreen(const DriverOptions& options, const std::filesystem::path& spareFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {.visibleSize = options.size,
            .assetFolder = options.assets.empty() ? programFolder() / "assets" : options.assets,
            .writableFolder = options.data.empty() ? spareFolder : options.data,
            .seed = options.seed,
            .http = options.http};
}

std::string className(const Node& node) {
    char* full = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
    const std::string name = full;
    std::free(full);
    // Without a colon, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

bool takesInput(const Node& node) {
    const auto* screen = dynamic_cast<const Screen*>(&node);
    return (screen && screen->takesInput()) ||
           std::ranges::any_of(node.children(),
                               [](const auto& child) { return takesInput(*child); });
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes over the six X in place, so the name must be a string of our own that can be
    // changed.
    std::string name = std::filesystem::temp_directory_path() / "mirabun-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Relies on the order of the members: folder_ comes before engine_, so its path exists when the
// engine's options are made, and it is removed after the engine is gone. The settings must be
// filled in before the launch.
Driver::Driver(const DriverOptions& options)
    : draw_(options.draw), engine_(offScreen(options, folder_.path())) {
    useTestSettings(options);
    activity.IsBannerShow = false;
    activity.isAvail = false;
    application_.launch();
}

void Driver::frame() {
    awaitResponses();
    // Counted before the step, so what happens in the very first step is stamped with one frame's
    // time, not zero.
    ++frames_;
    engine_.step();
    if (draw_ && !engine_.isStopped()) {
        engine_.draw();
        engine_.view()->finish();
    }
}

// Gives new requests up to a second of real time in which virtual time stands still. The deadline
// moves only when the total of requests and work has changed, so one that is never answered delays
// the game for about a second once, not in every frame.
void Driver::awaitResponses() {
    audio().update(std::chrono::duration<double>(kPatience).count());
    const auto now = std::chrono::steady_clock::now;
    const int asked = http().sent() + worker().given();
    if (std::exchange(askedSeen_, asked) != asked) {
        patienceEnds_ = now() + kPatience;
    }
    while ((http().isWaiting() || worker().isBusy()) && now() < patienceEnds_) {
        std::this_thread::sleep_for(1ms);
    }
}

void Driver::wait(double seconds) {
    // Rounds to whole frames; less than half a frame runs none.
    for (long left = std::lround(seconds / kFrameSeconds); left > 0; --left) {
        frame();
    }
}

void Driver::down(Vec2 point, int finger) {
    director().touchBegan({finger, point});
    frame();
}

void Driver::move(Vec2 point, int finger) {
    director().touchMoved({finger, point});
    frame();
}

void Driver::up(Vec2 point, int finger) {
    director().touchEnded({finger, point});
    frame();
}

void Driver::cancel() {
    director().cancelTouches();
    frame();
}

void Driver::back() {
    director().keyReleased();
    frame();
}

bool Driver::open(const std::string& sceneClass, int variant) {
    const Callback route = routeTo(sceneClass, variant);
    if (!route) {
        return false;
    }
    // Ends a change still under way before the route starts its own. The second call completes the
    // new one, so scene() is right on return although no frame has run. An unknown scene has
    // returned before anything was touched.
    director().finishChange();
    // With no loop running, effects that end by themselves play on across the jump.
    if (!loops_.empty()) {
        audio().stopEffects();
    }
    route();
    director().finishChange();
    return true;
}

std::string Driver::scene() const {
    return className(*director().scene()->children().front());
}

bool Driver::input() const {
    return director().takesInput() && takesInput(*director().scene());
}

// Hidden sprites are included, so callers must look at shown and opacity. Later entries are drawn
// over earlier ones, which Player::find() relies on.
std::vector<NodeInfo> Driver::nodes() const {
    std::vector<NodeInfo> found;
    for (const PlacedNode& placed : drawingOrder(*director().scene(), Hidden::Include)) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(placed.node)) {
            const auto* label = dynamic_cast<const Label*>(sprite);
            const Rect content = sprite->texture() ? sprite->texture()->content() : Rect{};
            found.push_back({sprite->picture(), sprite->worldBox(), sprite->isShown(),
                             sprite->opacity(), sprite->tag(), sprite->rotation(),
                             label ? label->text() : "", placed.toWorld,
                             placed.toWorld.bounds(content)});
        }
    }
    return found;
}

std::vector<Image> Driver::stills() const {
    std::vector<Image> held;
    for (const PlacedNode& placed : drawingOrder(*director().scene(), Hidden::Skip)) {
        if (const auto* still = dynamic_cast<const RenderTarget*>(placed.node)) {
            held.push_back(still->read());
        }
    }
    return held;
}

Image Driver::screenshot() {
    // Drawn afresh, so the picture is up to date even if frames are not drawn, and the clock does
    // not move.
    engine_.draw();
    return engine_.screen();
}

void Driver::record(std::string kind, std::string name, std::vector<std::string> args) {
    events_.push_back({time(), std::move(kind), std::move(name), false, std::move(args)});
}

bool Driver::callStatic(const HostCall& call) {
    record("java", call.method, call.arguments);
    // Every other call is recorded too, but gets false.
    return call.method == "isConnected" && !buildSettings.webServiceBase.empty();
}

void Driver::showMessage(const std::string& message, const std::string& title) {
    record("message", title, {message});
}

void Driver::notice(Notice notice, const std::string& name) {
    static const std::map<Notice, const char*> kKinds{{Notice::Effect, "effect"},
                                                      {Notice::LoopedEffect, "effect"},
                                                      {Notice::Music, "music"},
                                                      {Notice::EffectsStopped, "stop"},
                                                      {Notice::MissingAsset, "missing"},
                                                      {Notice::Ended, "end"},
                                                      {Notice::PictureNotShared, "unshared"}};
    // A looped effect is an "effect" as well and differs by its loop flag. Music has the flag too
    // but stays out of loops_. A notice without a row in the table makes at() throw.
    record(kKinds.at(notice), name);
    events_.back().loop = notice == Notice::LoopedEffect || notice == Notice::Music;
    if (notice == Notice::LoopedEffect) {
        loops_.push_back(name);
    } else if (notice == Notice::EffectsStopped) {
        loops_.clear();
    }
}

}  // namespace mirabun
