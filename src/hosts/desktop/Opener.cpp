#include "hosts/desktop/Opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabun {
namespace {

// Reads nothing and prints nowhere.
class SilentStreams {
public:
    SilentStreams() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
    }
    SilentStreams(const SilentStreams&) = delete;
    SilentStreams& operator=(const SilentStreams&) = delete;
    ~SilentStreams() { posix_spawn_file_actions_destroy(&actions_); }

    const posix_spawn_file_actions_t* actions() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

}  // namespace

void Opener::open(const std::string& target, Failure onFailure) {
    std::string program = program_;
    std::string argument = target;
    char* const words[] = {program.data(), argument.data(), nullptr};
    const SilentStreams streams;
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), streams.actions(), nullptr, words, environ) != 0) {
        return onFailure();
    }
    running_.emplace_back(child, std::move(onFailure));
}

void Opener::poll() {
    std::erase_if(running_, [](const std::pair<pid_t, Failure>& opener) {
        int status = 0;
        const pid_t ended = waitpid(opener.first, &status, WNOHANG);
        if (ended == 0) {
            return false;
        }
        if (ended == opener.first && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            opener.second();
        }
        return true;
    });
}

}  // namespace mirabun
