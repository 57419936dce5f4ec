#pragma once

#include <map>
#include <mutex>

#include "tools/packer/parallel.hpp"
#include "tools/packer/sheet.hpp"

namespace packer {

// One line of the catalogue's index.
struct IndexEntry {
    std::string Kind;
    std::string Name;
    std::string Source;
    std::string File;
    float Length = 0;  // of a sound
};

// One resource group on its way from sources to built files.
class Group {
public:
    Group(std::string name, const Cache& cache);

    // Takes a source in, by its extensions. Sheets and sounds are rendered later.
    void AddSource(SourceFile source);
    // Lists a finished asset. Callable from any thread; throws if its name is taken.
    void AddAsset(IndexEntry entry, std::string bytes);

    // The slow work, which can run in parallel. `PackAtlas` follows it.
    std::vector<std::function<void()>> RenderJobs();
    void PackAtlas();

    const std::string& Name() const { return _name; }
    std::vector<IndexEntry> Entries() const;
    const std::map<std::string, std::string>& Files() const { return _files; }

private:
    void AddJson(const char* kind, SourceFile source, const char* extension);
    void AddSound(const SourceFile& source);
    void List(IndexEntry entry);

    std::string _name;
    const Cache& _cache;
    std::vector<Sheet> _sheets;
    std::vector<SourceFile> _sounds;
    std::mutex _mutex;
    std::vector<Sheet> _renderedSheets;
    std::map<std::pair<std::string, std::string>, IndexEntry> _entries;  // by kind and name
    std::map<std::string, std::string> _files;
};

}  // namespace packer
