#include "engine/Files.h"

#include <fstream>
#include <sstream>

#include "engine/Host.h"

namespace mirabun {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path temporary = file.string() + ".part";
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    out.close();
    std::error_code error;
    if (out) {
        std::filesystem::rename(temporary, file, error);
    }
    if (!out || error) {
        logWarning("Cannot write %s", file.c_str());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::string numbered(std::string_view start, int number, std::string_view end) {
    return std::string(start).append(std::to_string(number)).append(end);
}

}  // namespace mirabun
