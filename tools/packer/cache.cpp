/*
 * Keeps folders of produced files under one root, named by a digest of their inputs. Get returns
 * an existing entry or has the producer fill a scratch folder, which it renames into place. An
 * entry's modification time marks its last use: Get renews it, and RemoveLongUnused goes by it.
 */
#include "tools/packer/cache.hpp"

#include <chrono>
#include <cstdlib>

#include "engine/data/digest.hpp"

namespace fs = std::filesystem;

namespace packer {
namespace {

// Raise this whenever the same inputs start to give different files.
constexpr std::string_view FormatVersion = "1";
constexpr std::chrono::days KeepUnusedFor{14};

// Made inside the cache root, so that the later rename stays on one file system.
fs::path MakeScratchFolder(const fs::path& parent) {
    std::string name = (parent / "scratch-XXXXXX").string();
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("cannot write to " + parent.string());
    }
    return name;
}

}  // namespace

Cache::Cache(fs::path root) : _root(std::move(root)) {
    fs::create_directories(_root);
}

fs::path Cache::DefaultRoot() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
        return fs::path(cache) / "moraine-pack";
    }
    const char* home = std::getenv("HOME");
    return (home && *home ? fs::path(home) / ".cache" : fs::temp_directory_path()) / "moraine-pack";
}

fs::path Cache::Get(std::string_view inputs, const Producer& produce) const {
    const fs::path entry = _root / (std::string(FormatVersion) + "-" + engine::Sha256Hex(inputs));
    std::error_code error;
    // Touching the entry also tests for it, since this fails when there is none.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), error);
    if (!error) {
        return entry;
    }

    const fs::path scratch = MakeScratchFolder(_root);
    try {
        produce(scratch);
    } catch (...) {
        fs::remove_all(scratch, error);
        throw;
    }
    fs::rename(scratch, entry, error);
    if (error) {  // another run got there first
        fs::remove_all(scratch, error);
    }
    return entry;
}

void Cache::RemoveLongUnused() const {
    const auto limit = fs::file_time_type::clock::now() - KeepUnusedFor;
    for (const fs::directory_entry& entry : fs::directory_iterator(_root)) {
        std::error_code error;
        // A failed read gives the earliest possible time, so the error must be checked too.
        if (entry.last_write_time(error) < limit && !error) {
            fs::remove_all(entry.path(), error);
        }
    }
}

}  // namespace packer
