#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace mirabun {

// The persistent key-value store. A key that was never written reads as false, 0 or empty. Every
// change is saved at once, but for a file that is there and cannot be read, which is never written
// over: its changes last for the run. Safe across threads.
class Settings {
public:
    explicit Settings(std::filesystem::path file);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    std::string getString(const std::string& key) const { return get<std::string>(key); }
    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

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
            save();
        }
    }

    void save() const;

    std::filesystem::path file_;
    bool isKept_ = true;
    mutable std::recursive_mutex mutex_;
    std::map<std::string, std::variant<bool, int, std::string>> values_;
};

Settings& settings();

}  // namespace mirabun
