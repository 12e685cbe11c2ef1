#include "support/Tampering.h"

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace mirabun {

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

AsAUser::AsAUser() : isRoot_(geteuid() == 0) {
    if (isRoot_) {
        seteuid(kNobody);
    }
}

AsAUser::~AsAUser() {
    if (isRoot_) {
        seteuid(0);
        // Which the change of user took away, and without which the leak checker cannot trace.
        prctl(PR_SET_DUMPABLE, 1);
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
