#include "engine/Settings.h"

#include <rapidjson/writer.h>

#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Json.h"

namespace mirabun {
namespace {

// Far more than the settings of any player, the links of the posters included.
constexpr size_t kMostSettingsBytes = 64 << 10;

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    const FileReading stored = readFileTelling(file_, kMostSettingsBytes);
    if (stored.outcome == FileReading::Outcome::Missing) {
        return;
    }
    // What cannot be read may still hold the player's settings, which a later run can read.
    if (stored.outcome == FileReading::Outcome::Unreadable) {
        logWarning(
            "Cannot read the settings in %s, as %s; playing on the defaults, and keeping "
            "the file as it is",
            file_.c_str(), stored.why.c_str());
        isKept_ = false;
        return;
    }
    const rapidjson::Document document = json::parse(stored.bytes);
    if (!document.IsObject()) {
        logWarning("The settings in %s are damaged; starting afresh", file_.c_str());
        return;
    }
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsBool()) {
            values_[name.GetString()] = value.GetBool();
        } else if (value.IsInt()) {
            values_[name.GetString()] = value.GetInt();
        } else if (const auto text = json::text(value)) {
            values_[name.GetString()] = *text;
        }
    }
}

void Settings::save() const {
    if (!isKept_) {
        return;
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.c_str());
        if (const auto* text = std::get_if<std::string>(&value)) {
            writer.String(text->data(), static_cast<rapidjson::SizeType>(text->size()));
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            writer.Bool(*flag);
        } else {
            writer.Int(std::get<int>(value));
        }
    }
    writer.EndObject();
    writeFile(file_, buffer.GetString());
}

}  // namespace mirabun
