#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

// Small values that outlive a run, kept as one flat JSON object. Every change is written at once and
// atomically. A file that cannot be read or written is logged and never throws. Thread-safe.
class Preferences {
public:
    // Kept in memory only.
    Preferences() = default;
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    // A missing key, or one of another type, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

private:
    using Value = std::variant<int, std::string>;

    void Load();
    void Set(const std::string& key, Value value);
    void Store(std::unique_lock<std::mutex> lock);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    bool _storeFailed = false;
};

}  // namespace engine
