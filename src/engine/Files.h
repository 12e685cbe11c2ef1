#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mirabun {

std::optional<std::string> readFile(const std::filesystem::path& file);

// Writes under a temporary name and renames, so the file is always whole. A failure is logged.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

// A name with a number in it: numbered("title", 2, ".png") is "title2.png".
std::string numbered(std::string_view start, int number, std::string_view end = "");

}  // namespace mirabun
