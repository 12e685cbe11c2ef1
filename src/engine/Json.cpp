#include "engine/Json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace mirabun::json {
namespace {

using rapidjson::SizeType;

// Hands a document what the reader finds, but converts each number here: the reader's own
// conversion overflows on an exponent near the limits of an int. A number that is no double, such
// as 1e400, or an array or object deeper than the most, makes the document not parse.
class CheckedNumbers {
public:
    explicit CheckedNumbers(rapidjson::Document& document) : document_(document) {}

    bool RawNumber(const char* text, SizeType length, bool /*copy*/) {
        const std::string_view number(text, length);
        if (number.find_first_of(".eE") == std::string_view::npos) {
            if (int64_t whole = 0; parsesAs(number, whole)) {
                return document_.Int64(whole);
            }
            if (uint64_t whole = 0; parsesAs(number, whole)) {
                return document_.Uint64(whole);
            }
        }
        double value = 0;
        return parsesAs(number, value) && document_.Double(value);
    }

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool Int(int value) { return document_.Int(value); }
    bool Uint(unsigned value) { return document_.Uint(value); }
    bool Int64(int64_t value) { return document_.Int64(value); }
    bool Uint64(uint64_t value) { return document_.Uint64(value); }
    bool Double(double value) { return document_.Double(value); }
    bool String(const char* text, SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool StartObject() { return enter() && document_.StartObject(); }
    bool Key(const char* text, SizeType length, bool copy) {
        return document_.Key(text, length, copy);
    }
    bool EndObject(SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

private:
    // Whether the whole of the text is a number of that type, in its range.
    template <class T>
    static bool parsesAs(std::string_view number, T& value) {
        const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
        return error == std::errc() && end == number.end();
    }

    bool enter() { return ++depth_ <= kMostDepth; }

    // The same for a double, which libc++ cannot read with from_chars: out of its range are an
    // overflow and an underflow to zero, but not a subnormal number.
    static bool parsesAs(std::string_view number, double& value) {
        const std::string text(number);
        char* end = nullptr;
        errno = 0;
        value = std::strtod(text.c_str(), &end);
        const bool inRange = errno != ERANGE || (std::isfinite(value) && value != 0);
        return end == text.c_str() + text.size() && inRange;
    }

    rapidjson::Document& document_;
    int depth_ = 0;
};

}  // namespace

rapidjson::Document parse(std::string_view text) {
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    rapidjson::Document document;
    // No document holds a NUL byte, which the reader would take for the end of the text.
    if (text.size() > kMostBytes || text.find('\0') != std::string_view::npos) {
        return document;
    }
    auto read = [text](rapidjson::Document& target) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        CheckedNumbers handler(target);
        return !rapidjson::Reader().Parse<kFlags>(stream, handler).IsError();
    };
    document.Populate(read);
    return document;
}

const Value& member(const Value& object, std::string_view name) {
    static const Value kNull;
    if (!object.IsObject()) {
        return kNull;
    }
    const auto found = object.FindMember(Value(rapidjson::StringRef(name.data(), name.size())));
    return found == object.MemberEnd() ? kNull : found->value;
}

std::span<const Value> items(const Value& array) {
    return array.IsArray() ? std::span(array.Begin(), array.End()) : std::span<const Value>();
}

std::optional<std::string> text(const Value& value) {
    if (!value.IsString()) {
        return std::nullopt;
    }
    return std::string(value.GetString(), value.GetStringLength());
}

double number(const Value& value, double otherwise) {
    return value.IsNumber() ? value.GetDouble() : otherwise;
}

}  // namespace mirabun::json
