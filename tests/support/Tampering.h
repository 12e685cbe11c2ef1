#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

namespace mirabun {

// Something left in a file's place in the data folder, that the game must not wait on, read
// without end, nor write through.
struct Tampering {
    const char* what;
    std::function<void(const std::filesystem::path&)> leave;
};

// What is there and cannot be read: a folder, a device that never ends, a pipe with no writer, a
// file that fails on reading and, for a user that is not root, a file of `start` that its mode lets
// nobody read.
std::vector<Tampering> unreadableFiles(const std::string& start);

// A file of `bytes` bytes that begins as `start` and then runs on with spaces.
Tampering tooLargeFile(const std::string& start, size_t bytes);

// What no reader may take for a file: the unreadable ones, and a file too large.
std::vector<Tampering> unusableFiles(const std::string& start, size_t tooLarge);

// Links in a file's place, and at the name that its temporary copy used to have, to `victim`.
std::vector<Tampering> linksInTheWay(const std::filesystem::path& victim);

// While it lasts, no file may grow past `bytes`, as on a disk that is all but full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit before_{};
    void (*handler_)(int) = nullptr;
};

}  // namespace mirabun
