/*
 * Sends log lines and links to the one current host, which registers itself when made. Lines from
 * the main loop's thread go straight to its log. Those of other threads queue under a mutex until
 * deliverLog hands them over in order.
 */
#include "engine/Host.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace mirabun {
namespace {

constexpr size_t kLongestLogLine = 1024;
constexpr std::array kSafeSchemes{"http://", "https://", "market://"};
// Far longer than the link to any store's page. A longer one is kept nowhere.
constexpr size_t kLongestLink = 2048;

Host* currentHost = nullptr;

void logLine(LogLevel level, const char* format, va_list values) {
    std::array<char, kLongestLogLine> line{};
    // Cuts a longer line to 1023 characters and ends it with a null.
    std::vsnprintf(line.data(), line.size(), format, values);
    host().write(level, line.data());
}

}  // namespace

Host::Host() {
    currentHost = this;
}

Host::~Host() {
    currentHost = nullptr;
}

Host& host() {
    // Needs a living host, as do logging and opening a safe link.
    return *currentHost;
}

void Host::write(LogLevel level, std::string line) {
    if (std::this_thread::get_id() == mainLoop_) {
        return log(level, line);
    }
    const std::scoped_lock lock(waitingMutex_);
    waiting_.emplace_back(level, std::move(line));
}

void Host::deliverLog() {
    mainLoop_ = std::this_thread::get_id();
    std::unique_lock lock(waitingMutex_);
    const auto lines = std::exchange(waiting_, {});
    // Unlocked before logging, so other threads can go on queueing while the host writes.
    lock.unlock();
    for (const auto& [level, line] : lines) {
        log(level, line);
    }
}

void logDebug(const char* format, ...) {
    va_list values;
    va_start(values, format);
    logLine(LogLevel::Debug, format, values);
    va_end(values);
}

void logWarning(const char* format, ...) {
    va_list values;
    va_start(values, format);
    logLine(LogLevel::Warning, format, values);
    va_end(values);
}

bool isSafeLink(std::string_view link) {
    // Unsigned, or bytes above 127 could count as negative and so as control characters.
    const auto isControl = [](unsigned char letter) { return letter < ' '; };
    return link.size() <= kLongestLink && std::ranges::none_of(link, isControl) &&
           std::ranges::any_of(kSafeSchemes, [&](auto scheme) { return link.starts_with(scheme); });
}

void openLink(const std::string& link) {
    if (isSafeLink(link)) {
        host().openUrl(link);
    }
}

}  // namespace mirabun
