#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Readers that never trust a document's shape.
namespace mirabun::json {

using Value = rapidjson::Value;

// A document that does not parse is null. Depth costs no stack.
rapidjson::Document parse(std::string_view text);

// A null value where there is no such member, or no object.
const Value& member(const Value& object, std::string_view name);
// Empty for what is no array.
std::span<const Value> items(const Value& array);
std::optional<std::string> text(const Value& value);
double number(const Value& value, double otherwise);

}  // namespace mirabun::json
