#include "engine/Json.h"

namespace mirabun::json {

rapidjson::Document parse(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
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
