#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace mirabun {
namespace {

// Well beyond the HTTP client's own time limit, however busy the machine.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kNap = std::chrono::milliseconds(1);

}  // namespace

bool waitUntil(const std::function<bool()>& done, std::string_view what) {
    const auto givenUp = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > givenUp) {
            ADD_FAILURE() << "gave up waiting for " << what;
            return false;
        }
        std::this_thread::sleep_for(kNap);
    }
    return true;
}

}  // namespace mirabun
