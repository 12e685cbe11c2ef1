#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace mirabun {

// A call of a static method of the activity's side. The signature is in JNI notation.
struct HostCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<std::string> arguments;
};

enum class LogLevel { Debug, Warning };

// What the game does that a host may want to follow. With PictureNotShared, named by its file, a
// picture that the player asked to share could not be written, and the activity is asked nothing.
enum class Notice {
    Effect,
    LoopedEffect,
    Music,
    EffectsStopped,
    MissingAsset,
    Ended,
    PictureNotShared
};

// The program around the game: a desktop window, a Java activity or the test driver.
class Host {
public:
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // True if the method exists and answers true. One that does not exist is skipped.
    virtual bool callStatic(const HostCall& call) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void showMessage(const std::string& message, const std::string& title) = 0;
    // Called on the main loop's thread only.
    virtual void log(LogLevel level, const std::string& line) = 0;
    virtual void notice(Notice, const std::string& /*name*/) {}

    // Logs a line from any thread. One from another thread than the main loop's waits for the main
    // loop to deliver it, as a host may reach its log only from threads that it knows: an
    // activity's, for one, only from those of its Java machine.
    void write(LogLevel level, std::string line);
    // Hands over what other threads have logged. The thread that calls it is the main loop's from
    // then on; until it is first called, that is the thread that made the host.
    void deliverLog();

protected:
    // There is one host at a time, which `host` finds for as long as it lives.
    Host();
    ~Host();

private:
    std::atomic<std::thread::id> mainLoop_ = std::this_thread::get_id();
    std::mutex waitingMutex_;
    std::vector<std::pair<LogLevel, std::string>> waiting_;
};

Host& host();

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

// Links come from web feeds, so only http, https and market links of a store's length may be handed
// on or kept.
bool isSafeLink(std::string_view link);
// Opens a safe link outside the game and drops any other.
void openLink(const std::string& link);

}  // namespace mirabun
