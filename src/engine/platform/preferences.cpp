/*
 * Keeps the preferences in memory and writes them to a JSON file from a thread of their own.
 * Setters change the map under the mutex and raise a flag; the writer wakes, copies the map and
 * writes the copy with the mutex released, so callers do not wait for the disk unless they call
 * Save. One condition variable serves both directions: it tells the writer of changes and Save of
 * finished writes.
 */
#include "engine/platform/preferences.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/player_message.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"

namespace engine {
namespace {

// A value held under the key with another type counts as missing: asking for a number where a text
// is stored gives the fallback.
template <class T, class Values>
T ValueOr(const Values& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    // Runs before the writer starts, so it may touch the values without the mutex.
    Load();
    _writer = std::thread(&Preferences::WriteChanges, this);
}

Preferences::~Preferences() {
    if (_writer.joinable()) {
        {
            const std::lock_guard lock(_mutex);
            // Set under the mutex, so that the writer cannot miss it between testing its condition
            // and going to sleep. The join then lasts until pending changes have been written or
            // tried.
            _closing = true;
        }
        _wake.notify_all();
        _writer.join();
    }
}

bool Preferences::HasKey(const std::string& key) const {
    const std::lock_guard lock(_mutex);
    return _values.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::lock_guard lock(_mutex);
    return ValueOr(_values, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const std::lock_guard lock(_mutex);
    return ValueOr(_values, key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void Preferences::DeleteKey(const std::string& key) {
    const std::lock_guard lock(_mutex);
    if (_values.erase(key) > 0) {
        MarkChanged();
    }
}

void Preferences::DeleteAll() {
    const std::lock_guard lock(_mutex);
    _values.clear();
    MarkChanged();
}

void Preferences::Save() {
    std::unique_lock lock(_mutex);
    // A failed write ends the wait too, so returning does not prove that the file is up to date.
    // Without a file nothing is ever marked as changed, and this returns at once.
    _wake.wait(lock, [this] { return !_changed && !_writing; });
}

void Preferences::Load() {
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileIfExists(_file, ReadAttempts);
    } catch (const std::exception& error) {
        // Starting afresh would bring the notice and the tutorials back, and write over what they hold.
        throw PlayerMessage(fmt::format(
            "The preferences cannot be read, so the game stops and leaves them as they are. Check the disk "
            "and the file's rights, then start again ({})",
            error.what()));
    }
    try {
        const Json document = Json::Parse(bytes.value_or("{}"), _file.string());
        for (const auto& [key, value] : document.Members()) {
            if (value.IsString()) {
                // Only texts and whole numbers that fit an int are taken over; other members are
                // skipped.
                _values.emplace(key, value.AsString());
            } else if (value.IsInt() && std::in_range<int>(value.AsInt())) {
                _values.emplace(key, static_cast<int>(value.AsInt()));
            }
        }
    } catch (const std::exception& error) {
        // Drops what was read before the failure, so that the run starts from nothing and not from
        // a part.
        _values.clear();
        PutAside(bytes.value_or(""), error.what());
    }
}

void Preferences::PutAside(std::string_view bytes, std::string_view why) {
    try {
        const Aside aside = MoveAside(_file, bytes);
        Log::Warning(
            fmt::format("The preferences cannot be used and start afresh; {} {}: {}",
                        aside.Copied ? "they cannot be renamed, so they are copied to" : "they are kept as",
                        aside.Path.string(), why));
    } catch (const std::exception& error) {
        // Writing would destroy them.
        _file.clear();
        // With the path empty, MarkChanged no longer raises the flag, and the writer leaves the
        // file alone.
        Log::Warning(
            fmt::format("The preferences cannot be used ({}) nor be kept aside ({}), so this run keeps "
                        "its own in memory only",
                        why, error.what()));
    }
}

void Preferences::Set(const std::string& key, Value value) {
    const std::lock_guard lock(_mutex);
    // Setting the value that is already there causes no write; the same key with another type does
    // count as a change.
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
        _values.insert_or_assign(key, std::move(value));
        MarkChanged();
    }
}

// The caller holds the mutex. All waiters are woken, because notify_one might pick a thread in
// Save instead of the writer.
void Preferences::MarkChanged() {
    _changed = !_file.empty();
    _wake.notify_all();
}

void Preferences::WriteChanges() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _changed || _closing; });
        // The flag is lowered before the copy is made, so a change that arrives during the write
        // raises it again and gets another round. On closing, pending changes are still written
        // first; the loop ends only when it wakes with none.
        if (!std::exchange(_changed, false)) {
            return;
        }
        const Values snapshot = _values;
        // Tells Save that a write is under way while the flag is already down and the mutex free.
        _writing = true;
        lock.unlock();
        Write(snapshot);
        lock.lock();
        _writing = false;
        _wake.notify_all();
    }
}

// Runs on the writer thread without the mutex, hence on a copy. Each kind of failure is logged
// once and then stays quiet until a write succeeds, so a full disk does not fill the log.
void Preferences::Write(const Values& values) {
    Json document = Json::MakeObject();
    for (const auto& [key, value] : values) {
        document.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    try {
        WriteFileAtomically(_file, document.Dump(2));
        _writeFailed = false;
        _folderNotSynced = false;
    } catch (const FolderNotSynced& error) {
        _writeFailed = false;  // the file holds them
        if (!std::exchange(_folderNotSynced, true)) {
            Log::Warning(std::string("The preferences are written, but a power cut may still undo it: ") +
                         error.what());
        }
    } catch (const std::exception& error) {
        if (!std::exchange(_writeFailed, true)) {
            Log::Warning(std::string("The preferences cannot be written: ") + error.what());
        }
    }
}

}  // namespace engine
