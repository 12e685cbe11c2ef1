/*
 * Sorts the words of a command line into a map from name to value, and converts a value only when
 * it is asked for. An unknown name or a missing value therefore throws on construction, but a
 * malformed number, size or folder only at its getter.
 */
#include "engine/Arguments.h"

#include <SDL.h>

#include <charconv>
#include <optional>

#include "engine/Image.h"

namespace mirabun {
namespace {

// The shortest side of a screen on which the game can still be laid out.
constexpr unsigned kShortestSide = 64;

// The whole text must be digits: "12x", "-1", an empty text and a number too large for unsigned
// all give nothing.
std::optional<unsigned> parseNumber(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments::Arguments(int count, char** words, const std::set<std::string>& flags,
                     const std::set<std::string>& options) {
    for (int i = 1; i < count; ++i) {
        const std::string name = words[i];
        if (flags.contains(name)) {
            values_[name] = "";
        } else if (!options.contains(name)) {
            throw ArgumentError("unknown argument " + name);
        } else if (++i < count) {
            // The next word is taken as the value whatever it looks like, and a repeated option
            // keeps its last value.
            values_[name] = words[i];
        } else {
            throw ArgumentError(name + " needs a value");
        }
    }
}

std::string Arguments::text(const std::string& name) const {
    return has(name) ? values_.at(name) : "";
}

unsigned Arguments::number(const std::string& name, unsigned otherwise) const {
    const std::optional<unsigned> value = parseNumber(text(name));
    // An absent option also fails to parse, as empty text, but falls through to the default.
    if (has(name) && !value) {
        throw ArgumentError(name + " takes a whole number");
    }
    return value.value_or(otherwise);
}

Size Arguments::size(const std::string& name, Size otherwise) const {
    if (!has(name)) {
        return otherwise;
    }
    const std::string value = text(name);
    const size_t cross = value.find('x');
    const unsigned width = parseNumber(value.substr(0, cross)).value_or(0);
    // Without an "x", or with a part that is no number, a side becomes 0 and fails the range check
    // below, so one message covers every fault.
    const unsigned height =
        cross == value.npos ? 0 : parseNumber(value.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kMaxImageSide) {
        throw ArgumentError(name + " takes WxH, each from " + std::to_string(kShortestSide) +
                            " to " + std::to_string(kMaxImageSide));
    }
    return Size(width, height);
}

std::string Arguments::folder(const std::string& name) const {
    if (has(name) && text(name).empty()) {
        throw ArgumentError(name + " takes the name of a folder");
    }
    return text(name);
}

std::filesystem::path programFolder() {
    char* folder = SDL_GetBasePath();
    // SDL answers null on failure; the current folder then stands in.
    const std::filesystem::path result = folder ? folder : ".";
    SDL_free(folder);
    return result;
}

}  // namespace mirabun
