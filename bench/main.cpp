// Plays every dish with every frame drawn, and prints the times of each scene beside the floor: a
// clear and three blended quads over the whole screen. It prints the processor time, of all
// threads, that a second takes of screens that wait for the player: the title, a step that waits
// for a touch and the final screen once it is still. Then it plays the dishes again, round after
// round, and prints how much more the game holds at the end than after the second round: heap in
// use and textures. The resident size would count what the allocator keeps in reserve, which comes
// and goes.
//
// usage: mirabun-bench [--rounds N] [--dish NAME]
//
// SIGTERM and SIGINT stop it between two frames, with everything closed as at its end.

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include "driver/Dishes.h"
#include "engine/Arguments.h"

namespace mirabun {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMedianFloors = 2;
constexpr double kFrameMs = 16.7;
constexpr double kBuildMs = 100;
constexpr double kLaunchMs = 350;
constexpr double kPeakMb = 185;
constexpr double kGrowthMb = 1;
constexpr double kTextureGrowth = 0;
// Percentages of a core: a fifth of what drawing every frame whole took, and for a screen on which
// nothing moves, next to nothing.
constexpr double kIdleTitleCpu = 25;
constexpr double kWaitingStepCpu = 28;
constexpr double kStillEndCpu = 2;
// Before the final screen is still.
constexpr double kEndSettlingSeconds = 8;
constexpr int kFloorFrames = 300;
// The longest fade between scenes.
constexpr int kSettlingFrames = 60;

volatile std::sig_atomic_t stopSignal = 0;

struct Stopped {
    int signal;
};

void stopSoon(int signal) {
    stopSignal = signal;
}

// Between two frames.
void stopIfAsked() {
    if (stopSignal != 0) {
        throw Stopped{stopSignal};
    }
}

double millisecondsOf(const Callback& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    return times[static_cast<size_t>(share * static_cast<double>(times.size() - 1))];
}

// What the game holds: the heap that is in use, and its textures.
struct Held {
    double heapMb = 0;
    int textures = 0;
};

Held held() {
    malloc_trim(0);
    return {static_cast<double>(mallinfo2().uordblks) / (1 << 20), Texture::alive()};
}

double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// All threads: the graphics driver may draw on several.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double measureFloor() {
    const Size size = engine().visibleSize();
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, {90, 60, 30, 128});
    const Texture texture(std::move(image));
    std::vector<double> times(kFloorFrames);
    std::ranges::generate(times, [&] {
        stopIfAsked();
        return millisecondsOf([&] {
            renderer().begin({0, engine().view()->viewport(), size}, kBlack);
            for (int quad = 0; quad < 3; ++quad) {
                renderer().draw(texture, texture.content(), {}, {});
            }
            renderer().end();
            engine().view()->finish();
        });
    });
    return percentile(times, 0.5);
}

// In percent: of a core, and of the screen drawn again in a frame.
struct Idle {
    double cpu = 0;
    double redrawn = 0;
};

struct SceneTimes {
    std::vector<double> frames;
    double build = 0;
};

class TimedPlayer : public Player {
public:
    std::map<std::string, SceneTimes> scenes;
    // Rounds that only look for growth are not timed, and draw ten frames a second.
    bool timed = true;
    int drawingInterval = 1;

    void playRound(const std::string& only) {
        for (const Dish& dish : kDishes) {
            if (only.empty() || only == dish.name) {
                std::fprintf(stderr, "%s ", dish.name);
                startRecipe(dish.recipe, dish.variant);
                playTo("LastScreen");
                wait(2);
                tapOn("BT_Home.png");
                waitForScene("LevelSelect");
                forgetEvents();
            }
        }
        std::fprintf(stderr, "\n");
    }

    // What a second of the screen costs, every frame drawn, as a window draws them.
    Idle idleSecond() {
        const bool wasTimed = std::exchange(timed, false);
        redrawn_ = 0;
        const double start = cpuSeconds();
        wait(1);
        timed = wasTimed;
        return {(cpuSeconds() - start) * 100, redrawn_ * 100 / (1 / kFrameSeconds)};
    }

    // From the chooser back to the title screen, and on again.
    void visitTitle() {
        waitForInput();
        const double build = millisecondsOf([] { director().keyReleased(); });
        scenes[scene()].build = build;
        leaveTitle();
    }

    void leaveTitle() {
        waitForInput();
        tapOn("play.png");
        waitForScene("LevelSelect");
    }

private:
    void frame() override {
        stopIfAsked();
        const Node* before = director().scene();
        const double logic = millisecondsOf([this] { Player::frame(); });
        const double drawing =
            ++frames_ % drawingInterval == 0 ? millisecondsOf([this] { draw(); }) : 0;
        if (timed) {
            SceneTimes& times = scenes[scene()];
            // A scene's pictures are unpacked as they are first drawn, at the latest once the fade
            // into it is over, so building it lasts until then.
            if (director().scene() != before) {
                settlingFrames_ = kSettlingFrames;
            } else {
                times.frames.push_back(logic + drawing);
            }
            if (settlingFrames_ > 0) {
                --settlingFrames_;
                times.build = std::max(times.build, logic + drawing);
            }
        }
    }

    void draw() {
        engine().draw();
        engine().view()->finish();
        redrawn_ += engine().redrawnShare();
    }

    long frames_ = 0;
    double redrawn_ = 0;
    int settlingFrames_ = 0;
};

// Prints figures, marking those that miss their target.
class Report {
public:
    void figure(double value, double limit) {
        std::printf("%9.2f%c", value, value > limit ? '!' : ' ');
        misses_ += value > limit ? 1 : 0;
    }

    void line(const char* what, double value, double limit) {
        std::printf("%-40s", what);
        figure(value, limit);
        std::printf(" (target %g)\n", limit);
    }

    void idle(const char* what, Idle idle, double limit) {
        std::printf("%-40s", what);
        figure(idle.cpu, limit);
        std::printf(" (target %g), %.1f%% of the screen redrawn\n", limit, idle.redrawn);
    }

    void table(const std::map<std::string, SceneTimes>& scenes, double floor) {
        std::printf("floor: %.2f ms\n\n%-20s%8s%9s %9s %9s %9s\n", floor, "scene", "frames",
                    "median", "floors", "99th", "build");
        for (const auto& [name, times] : scenes) {
            const double median = percentile(times.frames, 0.5);
            std::printf("%-20s%8zu%9.2f ", name.c_str(), times.frames.size(), median);
            figure(median / floor, kMedianFloors);
            figure(percentile(times.frames, 0.99), kFrameMs);
            figure(times.build, kBuildMs);
            std::printf("\n");
        }
        std::printf("\n");
    }

    int misses() const { return misses_; }

private:
    int misses_ = 0;
};

// From the recipe chooser to the first step's hand and on to the final screen, and back.
void measureWaiting(TimedPlayer& player, Report& report) {
    player.startRecipe(kDishes[0].recipe);
    player.waitForInput();
    report.idle("a waiting step, % of a core", player.idleSecond(), kWaitingStepCpu);
    player.playTo("LastScreen");
    player.wait(kEndSettlingSeconds);
    report.idle("the still final screen, % of a core", player.idleSecond(), kStillEndCpu);
    player.tapOn("BT_Home.png");
    player.waitForScene("LevelSelect");
}

int run(const Arguments& arguments) {
    const unsigned rounds = arguments.number("--rounds", 10);
    std::optional<TimedPlayer> player;
    const double launch = millisecondsOf([&] { player.emplace().screenshot(); });
    const double floorBefore = measureFloor();
    player->waitForInput();
    const Idle idleTitle = player->idleSecond();
    player->leaveTitle();
    player->playRound(arguments.text("--dish"));
    player->visitTitle();

    Report report;
    report.table(player->scenes, std::min(floorBefore, measureFloor()));
    report.line("launch to first frame, ms", launch, kLaunchMs);
    report.idle("the idle title, % of a core", idleTitle, kIdleTitleCpu);
    measureWaiting(*player, report);
    player->timed = false;
    player->drawingInterval = 6;
    player->scenes.clear();
    std::vector<Held> afterRounds;
    for (unsigned round = 2; round <= rounds; ++round) {
        player->playRound(arguments.text("--dish"));
        afterRounds.push_back(held());
        std::fprintf(stderr, "after round %u: heap %.3f MB, %d textures\n", round,
                     afterRounds.back().heapMb, afterRounds.back().textures);
    }
    report.line("peak memory, MB", peakMb(), kPeakMb);
    if (!afterRounds.empty()) {
        const Held& first = afterRounds.front();
        const Held& last = afterRounds.back();
        report.line("heap growth after the second round, MB", last.heapMb - first.heapMb,
                    kGrowthMb);
        report.line("texture growth after the second round", last.textures - first.textures,
                    kTextureGrowth);
    }
    return report.misses() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace mirabun

int main(int count, char** words) {
    // Before the window's library starts, which takes for itself the signals left to their default.
    std::signal(SIGTERM, mirabun::stopSoon);
    std::signal(SIGINT, mirabun::stopSoon);
    try {
        return mirabun::run({count, words, {}, {"--rounds", "--dish"}});
    } catch (const mirabun::Stopped& stopped) {
        std::fprintf(stderr, "\nmirabun-bench: stopped\n");
        return 128 + stopped.signal;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirabun-bench: %s\n", error.what());
        return 2;
    }
}
