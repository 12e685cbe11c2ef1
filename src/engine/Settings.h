#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <variant>

namespace mirabun {

// The persistent key-value store. A key that was never written reads as false, 0 or empty. Every
// change is saved at once, but for a file that is there and cannot be read, which is never written
// over: its changes last for the run. A change that could not be written, on a full disk, stays to
// be written with the next save. Safe across threads.
//
// Another game may play on the same file. A save reads the file again and writes onto what it
// holds only the keys that this game has changed since its last save, so that what the other wrote
// in the meantime is kept. This game goes on with what it read at its start and its own changes;
// it takes up the other's at its next start.
class Settings {
public:
    explicit Settings(std::filesystem::path file);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }
    // Saves the changes that could not be written yet, if there are any.
    void flush();

    using Values = std::map<std::string, std::variant<bool, int, std::string>>;

private:
    template <class T>
    T get(const std::string& key) const {
        const std::scoped_lock lock(mutex_);
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    template <class T>
    void set(const std::string& key, const T& value) {
        const std::scoped_lock lock(mutex_);
        if (get<T>(key) != value) {
            values_[key] = value;
            unsaved_.insert(key);
            save();
        }
    }

    void save();

    std::filesystem::path file_;
    bool isKept_ = true;
    mutable std::recursive_mutex mutex_;
    Values values_;
    // The keys that this game has changed and not yet written, as a save that failed leaves them.
    std::set<std::string> unsaved_;
};

Settings& settings();

}  // namespace mirabun
