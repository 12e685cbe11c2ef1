#include "engine/Settings.h"

#include <rapidjson/writer.h>

#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Json.h"

namespace mirabun {
namespace {

// Far more than the settings of any player, the links of the posters included.
constexpr size_t kMostSettingsBytes = 64 << 10;

// What a settings file holds.
struct Stored {
    enum class Outcome { Read, Missing, Damaged, Unreadable };
    Outcome outcome = Outcome::Read;
    Settings::Values values;
    // Why a file that is there cannot be read, in words for the log.
    std::string why;
};

Stored readStored(const std::filesystem::path& file) {
    const FileReading reading = readFileTelling(file, kMostSettingsBytes);
    if (reading.outcome == FileReading::Outcome::Missing) {
        return {.outcome = Stored::Outcome::Missing};
    }
    if (reading.outcome == FileReading::Outcome::Unreadable) {
        return {.outcome = Stored::Outcome::Unreadable, .why = reading.why};
    }
    // A file that is too large has no bytes, and reads as damaged.
    const rapidjson::Document document = json::parse(reading.bytes);
    if (!document.IsObject()) {
        return {.outcome = Stored::Outcome::Damaged};
    }
    Stored stored;
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsBool()) {
            stored.values[name.GetString()] = value.GetBool();
        } else if (value.IsInt()) {
            stored.values[name.GetString()] = value.GetInt();
        } else if (const auto text = json::text(value)) {
            stored.values[name.GetString()] = *text;
        }
    }
    return stored;
}

std::string encode(const Settings::Values& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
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
    return buffer.GetString();
}

// What cannot be read may still hold the player's settings, which a later run can read.
bool isReadable(const Stored& stored, const std::filesystem::path& file, const char* instead) {
    if (stored.outcome == Stored::Outcome::Unreadable) {
        logWarning("Cannot read the settings in %s, as %s; %s, and keeping the file as it is",
                   file.c_str(), stored.why.c_str(), instead);
        return false;
    }
    return true;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    Stored stored = readStored(file_);
    if (stored.outcome == Stored::Outcome::Damaged) {
        logWarning("The settings in %s are damaged; starting afresh", file_.c_str());
    }
    isKept_ = isReadable(stored, file_, "playing on the defaults");
    values_ = std::move(stored.values);
}

void Settings::flush() {
    const std::scoped_lock lock(mutex_);
    if (!unsaved_.empty()) {
        save();
    }
}

void Settings::save() {
    if (!isKept_) {
        return;
    }
    const Descriptor turn = lockFolderOf(file_);
    Stored stored = readStored(file_);
    isKept_ = isReadable(stored, file_, "playing on without saving");
    if (!isKept_) {
        return;
    }
    // A file that is not there or is damaged is replaced by this game's settings.
    Values written = stored.outcome == Stored::Outcome::Read ? std::move(stored.values) : values_;
    for (const std::string& key : unsaved_) {
        written[key] = values_.at(key);
    }
    if (writeFile(file_, encode(written))) {
        unsaved_.clear();
    }
}

}  // namespace mirabun
