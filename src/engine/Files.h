#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirabun {

// What came of reading a file: its bytes, or why there are none.
struct FileReading {
    enum class Outcome { Read, Missing, TooLarge, Unreadable };
    Outcome outcome = Outcome::Read;
    std::string bytes;
    // Why a file that is there cannot be read, in words for the log.
    std::string why;
};

// Nothing comes of what is no regular file, or holds more than `mostBytes`: a device, a pipe or a
// folder is never waited on nor read without end.
FileReading readFileTelling(const std::filesystem::path& file, size_t mostBytes);
// The bytes of a file that could be read whole, as readFileTelling reads it.
std::optional<std::string> readFile(const std::filesystem::path& file, size_t mostBytes);

// Writes a temporary file of its own, made afresh beside it, flushes it to the disk and renames it
// over the file, so the file is always whole and nothing that lies in its way is written through.
// A failure is logged.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

// Takes an advisory lock on the folder that a file lies in, held until the folder's descriptor
// goes, so that programs that each read the file and write it again take turns. It is waited for
// briefly at most: where it is not had by then, or the folder cannot be locked, the caller goes on
// without. Nothing is made in the folder for it.
Descriptor lockFolderOf(const std::filesystem::path& file);

// Makes the folder, and those that it lies in, where they are not there, for the user alone. Empty
// if it is a folder then, or else why it cannot be one, in words for the user. Nothing is made of a
// name too long.
std::string makeFolder(const std::filesystem::path& folder);

// Removes what writes of the files named that were cut short, by the end of the program, left of
// their temporary files in the folder, once they are old enough that no write can still be going
// on. Whatever else is in the folder is left as it is. Only so many entries are looked at.
void removeLeftovers(const std::filesystem::path& folder, const std::vector<std::string>& files);

// A name with a number in it: numbered("title", 2, ".png") is "title2.png".
std::string numbered(std::string_view start, int number, std::string_view end = "");

}  // namespace mirabun
