#pragma once

#include <functional>
#include <string_view>

namespace mirabun {

// Asks `done` again and again until it holds, and gives up, failing the test with `what` it waited
// for, once it has waited far longer than anything that a test waits for takes, so that a fault
// never holds a test up until its time runs out. Whether it holds.
bool waitUntil(const std::function<bool()>& done, std::string_view what);

}  // namespace mirabun
