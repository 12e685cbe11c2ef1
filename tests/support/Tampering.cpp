#include "support/Tampering.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace mirabun {
namespace {

// The powers by which root passes over the modes of files.
constexpr uint32_t kModePowers =
    CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH) | CAP_TO_MASK(CAP_FOWNER);
// How long a thread is given to take up the bar before it is asked again, and how often it is
// asked before the tests give up on it.
constexpr auto kAskAgainAfter = std::chrono::milliseconds(1);
constexpr int kMostAsks = 10000;

std::atomic<bool> barWanted{false};

using Powers = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

__user_cap_header_struct callingThread() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

// The powers of the calling thread; those that pass over modes are all in the first word.
Powers ownPowers() {
    __user_cap_header_struct header = callingThread();
    Powers powers{};
    syscall(SYS_capget, &header, powers.data());
    return powers;
}

// Drops the powers over modes from the calling thread's effective set, or raises them again from
// its permitted set, as `barWanted` says. It only makes system calls, so a signal may run it.
void takeUpTheBar(int /*signal*/ = 0) {
    const int kept = errno;
    Powers powers = ownPowers();
    uint32_t& effective = powers[0].effective;
    effective =
        barWanted ? effective & ~kModePowers : effective | (powers[0].permitted & kModePowers);
    __user_cap_header_struct header = callingThread();
    syscall(SYS_capset, &header, powers.data());
    errno = kept;
}

// A signal of the tests' own, on which a thread takes up the bar. Its handler stays, so that a
// late one does no harm.
int barSignal() {
    static const int signal = [] {
        const int chosen = SIGRTMAX;
        std::signal(chosen, takeUpTheBar);
        return chosen;
    }();
    return signal;
}

// The word that follows `name` in a thread's status, as a number written in hexadecimal.
uint64_t statusWord(const std::string& status, const std::string& name) {
    const size_t at = status.find("\n" + name + ":");
    return at == status.npos ? 0 : std::stoull(status.substr(at + name.size() + 2), nullptr, 16);
}

// Whether the thread `task` of this process is yet to take up the bar that is wanted, and may be
// asked to, as it does not block the signal. The graphics library's threads block every signal,
// and keep what they had; none of them touches a file of the game's.
bool isBehind(const std::filesystem::path& task, int signal) {
    std::ostringstream read;
    read << std::ifstream(task / "status").rdbuf();
    const std::string status = read.str();
    const uint64_t effective = statusWord(status, "CapEff") & kModePowers;
    const uint64_t permitted = statusWord(status, "CapPrm") & kModePowers;
    const bool blocks = (statusWord(status, "SigBlk") >> (signal - 1) & 1) != 0;
    return !blocks && effective != (barWanted ? 0 : permitted);
}

// Sets the bar in every thread of the process that may be asked, as glibc sets a change of user
// in each, since powers belong to a thread; one that is yet to be made takes its maker's.
void barEveryThread(bool barred) {
    barWanted = barred;
    takeUpTheBar();
    const int signal = barSignal();
    for (int asked = 0;; ++asked) {
        std::string behind;
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
            if (isBehind(task.path(), signal)) {
                behind = task.path().filename();
                syscall(SYS_tgkill, getpid(), std::stoi(behind), signal);
            }
        }
        if (behind.empty()) {
            return;
        }
        if (asked == kMostAsks) {
            throw std::logic_error("thread " + behind + " takes up no bar by the modes of files");
        }
        std::this_thread::sleep_for(kAskAgainAfter);
    }
}

bool hasModePowers() {
    return (ownPowers()[0].effective & kModePowers) != 0;
}

}  // namespace

std::vector<Tampering> unreadableFiles() {
    return {
        {"a folder",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
        {"an endless device",
         [](const std::filesystem::path& file) {
             std::filesystem::create_symlink("/dev/zero", file);
         }},
        {"a pipe with no writer",
         [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); }},
        // Reading a process's memory where nothing is mapped fails.
        {"a file that fails on reading",
         [](const std::filesystem::path& file) {
             std::filesystem::create_symlink("/proc/self/mem", file);
         }},
    };
}

Tampering barredFile(const std::string& bytes) {
    return {"a file that nobody may read", [bytes](const std::filesystem::path& file) {
                std::ofstream(file, std::ios::binary) << bytes;
                std::filesystem::permissions(file, std::filesystem::perms::none);
            }};
}

Tampering tooLargeFile(const std::string& start, size_t bytes) {
    return {"a file too large", [start, bytes](const std::filesystem::path& file) {
                std::ofstream(file, std::ios::binary)
                    << start << std::string(bytes - start.size(), ' ');
            }};
}

std::vector<Tampering> unusableFiles(const std::string& start, size_t tooLarge) {
    std::vector<Tampering> files = unreadableFiles();
    files.push_back(tooLargeFile(start, tooLarge));
    return files;
}

std::vector<Tampering> linksInTheWay(const std::filesystem::path& victim) {
    return {
        {"a link in its place",
         [victim](const std::filesystem::path& file) {
             std::filesystem::create_symlink(victim, file);
         }},
        {"a link at the temporary copy's old name",
         [victim](const std::filesystem::path& file) {
             std::filesystem::create_symlink(victim, file.string() + ".part");
         }},
    };
}

AsAUser::AsAUser() : wasRoot_(hasModePowers()) {
    if (wasRoot_) {
        barEveryThread(true);
    }
}

AsAUser::~AsAUser() {
    if (wasRoot_) {
        barEveryThread(false);
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // A write past the limit then fails, rather than ending the program.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
}

}  // namespace mirabun
