/*
 * Writes a shell script that logs its arguments, prints to both streams and then polls for a file,
 * which goAhead creates.
 */
#include "support/StandIn.h"

#include <fstream>

#include "engine/Files.h"

namespace mirabun {

StandIn::StandIn(int status) {
    // The rm both tests for the go-ahead and uses it up, so one file ends one run. When the folder
    // is gone, the script exits with 1.
    const std::string script =
        "#!/bin/sh\n"
        "run=$(printf '%s|' \"$#\" \"$@\")\n"
        "printf '%s\\n' \"$run\" >> '" +
        (folder_.path() / "runs").string() +
        "'\n"
        "for line in 1 2 3; do echo \"no viewer $line\"; echo \"error $line\" >&2; done\n"
        "until rm '" +
        go().string() + "' 2> /dev/null; do [ -d '" + folder_.path().string() +
        "' ] || exit 1; sleep 0.01; done\n"
        "exit " +
        std::to_string(status) + "\n";
    std::ofstream(program()) << script;
    std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
}

void StandIn::goAhead() const {
    std::ofstream{go()};
}

std::string StandIn::runs() const {
    return readFile(folder_.path() / "runs", 1 << 10).value_or("");
}

}  // namespace mirabun
