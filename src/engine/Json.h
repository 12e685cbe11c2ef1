#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Readers that never trust a document's shape.
namespace mirabun::json {

using Value = rapidjson::Value;

// More than any document of the game or its web service holds: a feed is an object of arrays of
// objects of texts, a hundred entries of a few links each.
inline constexpr size_t kMostBytes = 1 << 20;
inline constexpr int kMostDepth = 16;

// A document that does not parse, holds a NUL byte, or is longer or deeper than the most, is null.
// Depth costs no stack.
rapidjson::Document parse(std::string_view text);

// A null value where there is no such member, or no object.
const Value& member(const Value& object, std::string_view name);
// Empty for what is no array.
std::span<const Value> items(const Value& array);
std::optional<std::string> text(const Value& value);
double number(const Value& value, double otherwise);

}  // namespace mirabun::json
