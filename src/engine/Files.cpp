#include "engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/Host.h"

namespace mirabun {
namespace {

// A temporary name is drawn again while it is taken, up to this many times.
constexpr int kNameDraws = 100;
constexpr mode_t kNewFileMode = 0666;
// The folders that the game makes are its player's alone, as a desktop asks of its data folders.
constexpr mode_t kNewFolderMode = 0700;
constexpr size_t kChunkBytes = 1 << 16;
constexpr std::string_view kTemporaryEnd = ".part";
// A write lasts far less; one that began this long ago was cut short.
constexpr time_t kAbandonedAfterSeconds = 60;
// Far more than the files that the game keeps.
constexpr int kMostLeftoverEntries = 1000;
// Far longer than another program holds the lock of a folder, for a read and a write of a small
// file, and short enough that a frame that waits for it is barely late.
constexpr auto kLockPatience = std::chrono::milliseconds(200);
constexpr auto kLockRetry = std::chrono::milliseconds(1);

FileReading unreadable(std::string why) {
    return {.outcome = FileReading::Outcome::Unreadable, .why = std::move(why)};
}

FileReading failedWith(int number) {
    return unreadable(std::generic_category().message(number));
}

FileReading readAtMost(const Descriptor& in, size_t mostBytes, size_t expected) {
    FileReading reading;
    reading.bytes.reserve(std::min(expected, mostBytes));
    std::array<char, kChunkBytes> chunk{};
    while (true) {
        const ssize_t count = read(in.number(), chunk.data(), chunk.size());
        if (count == 0) {
            return reading;
        }
        if (count < 0 && errno != EINTR) {
            return failedWith(errno);
        }
        // The file may have grown since its size was looked at.
        if (count > 0 && reading.bytes.size() + count > mostBytes) {
            return {.outcome = FileReading::Outcome::TooLarge};
        }
        reading.bytes.append(chunk.data(), std::max<ssize_t>(count, 0));
    }
}

bool writeAll(const Descriptor& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(out.number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return true;
}

// Opens a file that nobody else has opened, nor can have made beforehand: a name that is taken, by
// a file, a folder or a link, is passed over.
int createTemporary(const std::filesystem::path& file, std::filesystem::path& name) {
    thread_local std::mt19937_64 draws{std::random_device{}()};
    for (int draw = 0; draw < kNameDraws; ++draw) {
        name = file.string() + "." + std::to_string(draws()) + std::string(kTemporaryEnd);
        const int descriptor =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

int openFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// So that a rename that has been made outlasts a loss of power.
void flushFolder(const std::filesystem::path& file) {
    const Descriptor opened(openFolderOf(file));
    if (opened.isOpen()) {
        fsync(opened.number());
    }
}

bool lockWithin(int folder, std::chrono::steady_clock::duration patience) {
    const auto givenUp = std::chrono::steady_clock::now() + patience;
    while (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() > givenUp) {
            return false;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    return true;
}

// A name that createTemporary gives to one of the files: the file's, a number and the end.
bool isTemporaryName(std::string_view name, const std::vector<std::string>& files) {
    if (!name.ends_with(kTemporaryEnd)) {
        return false;
    }
    name.remove_suffix(kTemporaryEnd.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view number = name.substr(dot + 1);
    return !number.empty() &&
           std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }) &&
           std::ranges::find(files, name.substr(0, dot)) != files.end();
}

// Whether the system refuses a name so long, which it might do only once the folders on the way to
// it are made.
bool isTooLong(const std::filesystem::path& name) {
    return name.native().size() >= PATH_MAX ||
           std::ranges::any_of(name, [](const std::filesystem::path& part) {
               return part.native().size() > NAME_MAX;
           });
}

// Makes each folder of the path that is not there; what is there already is left as it is.
std::error_code makeMissingFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), kNewFolderMode) != 0 && errno != EEXIST) {
            return {errno, std::generic_category()};
        }
    }
    return {};
}

}  // namespace

FileReading readFileTelling(const std::filesystem::path& file, size_t mostBytes) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A folder on the way that is no folder, or a name that no file can have, leaves no file there
    // either.
    if (!in.isOpen() && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG)) {
        return {.outcome = FileReading::Outcome::Missing};
    }
    struct stat status {};
    if (!in.isOpen() || fstat(in.number(), &status) != 0) {
        return failedWith(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return unreadable("it is no regular file");
    }
    if (std::cmp_greater(status.st_size, mostBytes)) {
        return {.outcome = FileReading::Outcome::TooLarge};
    }
    return readAtMost(in, mostBytes, status.st_size);
}

std::optional<std::string> readFile(const std::filesystem::path& file, size_t mostBytes) {
    FileReading reading = readFileTelling(file, mostBytes);
    if (reading.outcome != FileReading::Outcome::Read) {
        return std::nullopt;
    }
    return std::move(reading.bytes);
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary;
    const Descriptor out(createTemporary(file, temporary));
    const bool written = out.isOpen() && writeAll(out, bytes) && fsync(out.number()) == 0 &&
                         std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        logWarning("Cannot write %s", file.c_str());
        if (out.isOpen()) {
            unlink(temporary.c_str());
        }
        return false;
    }
    flushFolder(file);
    return true;
}

Descriptor::~Descriptor() {
    if (isOpen()) {
        close(number_);
    }
}

Descriptor lockFolderOf(const std::filesystem::path& file) {
    const int folder = openFolderOf(file);
    if (folder >= 0 && !lockWithin(folder, kLockPatience)) {
        logWarning("Cannot lock the folder of %s; going on without", file.c_str());
    }
    return Descriptor(folder);
}

std::string makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (isTooLong(folder)) {
        error = std::make_error_code(std::errc::filename_too_long);
    } else if (error = makeMissingFolders(folder);
               !error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    return error ? error.message() : "";
}

void removeLeftovers(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    const time_t abandoned = std::time(nullptr) - kAbandonedAfterSeconds;
    std::error_code error;
    int looked = 0;
    for (auto entry = std::filesystem::directory_iterator(folder, error);
         !error && entry != std::filesystem::directory_iterator() && looked < kMostLeftoverEntries;
         entry.increment(error), ++looked) {
        const std::filesystem::path& name = entry->path();
        struct stat status {};
        // A link is removed itself, and what it names is never touched.
        if (isTemporaryName(name.filename().string(), files) && lstat(name.c_str(), &status) == 0 &&
            (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) && status.st_mtime < abandoned) {
            unlink(name.c_str());
        }
    }
}

std::string numbered(std::string_view start, int number, std::string_view end) {
    return std::string(start).append(std::to_string(number)).append(end);
}

}  // namespace mirabun
