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

// What is there and cannot be read, by root either: a folder, a device that never ends, a pipe with
// no writer, and a file that fails on reading.
std::vector<Tampering> unreadableFiles();

// A file of `bytes` that its mode lets nobody but root read.
Tampering barredFile(const std::string& bytes);

// A file of `bytes` bytes that begins as `start` and then runs on with spaces.
Tampering tooLargeFile(const std::string& start, size_t bytes);

// What no reader may take for a file: the unreadable ones, and a file too large.
std::vector<Tampering> unusableFiles(const std::string& start, size_t tooLarge);

// Links in a file's place, and at the name that its temporary copy used to have, to `victim`.
std::vector<Tampering> linksInTheWay(const std::filesystem::path& victim);

// While it lasts, a process of root's is barred by the modes of files as a user who is not root is,
// in every thread that it has or makes, and it stays root, so that it still reads its own files.
class AsAUser {
public:
    AsAUser();
    AsAUser(const AsAUser&) = delete;
    AsAUser& operator=(const AsAUser&) = delete;
    ~AsAUser();

private:
    bool wasRoot_;
};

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
