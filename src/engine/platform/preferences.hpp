#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>

namespace engine {

// Small values that outlive a run, kept as one flat JSON object. Changes are written atomically and at
// once, by a thread of their own so that no frame waits for the disk. A file that cannot be read is tried
// a few times, then the constructor throws and leaves it as it is; one that reads but is damaged is put
// aside as "preferences.json.bad" (".bad.1"…), and when even that fails it is never written over. A write
// that fails is logged. Thread-safe.
class Preferences {
public:
    // Kept in memory only.
    Preferences() = default;
    // Throws std::runtime_error, with a line fit for the player, when the file cannot be read.
    explicit Preferences(std::filesystem::path file);
    // Finishes writing.
    ~Preferences();

    bool HasKey(const std::string& key) const;
    // A missing key, or one of another type, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Waits until every change so far has been written.
    void Save();

private:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value>;

    void Load();
    void PutAside(std::string_view bytes, std::string_view why);
    void Set(const std::string& key, Value value);
    void MarkChanged();
    void WriteChanges();
    void Write(const Values& values);

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    Values _values;
    bool _changed = false;
    bool _writing = false;
    bool _closing = false;
    bool _writeFailed = false;  // each is told once in a row
    bool _folderNotSynced = false;
    std::thread _writer;
};

}  // namespace engine
