#pragma once

#include <string>
#include <string_view>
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

// What the game does that a host may want to follow. The player asked to share a picture that
// could not be written, whose file is the name, when nothing is asked of the activity.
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
    // May be called from any thread.
    virtual void log(LogLevel level, const std::string& line) = 0;
    virtual void notice(Notice, const std::string& /*name*/) {}

protected:
    // There is one host at a time, which `host` finds for as long as it lives.
    Host();
    ~Host();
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
