#pragma once

#include <filesystem>
#include <string>

#include "driver/Driver.h"

namespace mirabun {

// A stand-in for a program of the desktop's. Each run notes its arguments, talks on both of its
// streams as such programs do when they find nothing to do the work, and waits for a go-ahead of
// its own before it ends with the status that it is told, or for the stand-in to go.
class StandIn {
public:
    explicit StandIn(int status);

    std::filesystem::path program() const { return folder_.path() / "program"; }
    // Lets the run that waits end.
    void goAhead() const;
    // A line for each run that has begun: the number of its arguments and the arguments, each
    // followed by a bar.
    std::string runs() const;

private:
    std::filesystem::path go() const { return folder_.path() / "go"; }

    TemporaryFolder folder_;
};

}  // namespace mirabun
