#include "hosts/desktop/Opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirabun {
namespace {

// A program that reads nothing, prints nowhere and leads a process group of its own, so that what
// it starts in turn can be ended with it, and a Ctrl+C meant for the game leaves it be.
class Spawning {
public:
    Spawning() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions_, STDOUT_FILENO, STDERR_FILENO);
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes_, 0);
    }
    Spawning(const Spawning&) = delete;
    Spawning& operator=(const Spawning&) = delete;
    ~Spawning() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }

    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
};

}  // namespace

void Opener::run(std::vector<std::string> arguments, Failure onFailure) {
    std::string program = program_;
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);
    const Spawning spawning;
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), spawning.actions(), spawning.attributes(),
                     words.data(), environ) != 0) {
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

void Opener::stop() {
    for (const auto& [child, onFailure] : std::exchange(running_, {})) {
        // Nothing that they do is kept, and nothing may hold up the game's end.
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

}  // namespace mirabun
