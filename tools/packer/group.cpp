/*
 * Gathers one resource group's assets as index entries and file contents. Sources are added first,
 * then the render jobs run, then PackAtlas, and only then are the entries and files complete. Jobs
 * of one group share _entries, _files and _renderedSheets and change them under _mutex. PackAtlas
 * touches them partly without the lock, so it must not overlap with the jobs.
 */
#include "tools/packer/group.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "tools/packer/atlas.hpp"
#include "tools/packer/sound.hpp"

namespace fs = std::filesystem;

namespace packer {

Group::Group(std::string name, const Cache& cache) : _name(std::move(name)), _cache(cache) {}

void Group::AddSource(SourceFile source) {
    const std::string path = source.Path;
    if (path.ends_with(".svg")) {
        _sheets.emplace_back(std::move(source));
    } else if (path.ends_with(".abc") || path.ends_with(".sfx")) {
        _sounds.push_back(std::move(source));
    } else if (path.ends_with(".template.json")) {
        // The longer endings are tested before plain .json, which would match them as well.
        AddJson("template", std::move(source), ".template.json");
    } else if (path.ends_with(".skeleton.json")) {
        AddJson("skeleton", std::move(source), ".skeleton.json");
    } else if (path.ends_with(".json")) {
        AddJson("text", std::move(source), ".json");
    } else if (path.ends_with(".csv")) {
        AddAsset({"text", source.Name, path, source.Name + ".csv"}, std::move(source.Text));
    } else {
        throw std::runtime_error(path + ": no kind of asset has this extension");
    }
}

void Group::AddJson(const char* kind, SourceFile source, const char* extension) {
    // The parsed value is dropped; the text is stored as it was written.
    engine::Json::Parse(source.Text, source.Path);
    AddAsset({kind, source.Name, source.Path, source.Name + extension}, std::move(source.Text));
}

void Group::AddSound(const SourceFile& source) {
    // Rendering happens before AddAsset takes the lock, so sounds of one group can render side by
    // side.
    const RenderedSound sound = (source.Path.ends_with(".abc") ? RenderTune : RenderEffect)(source, _cache);
    AddAsset({"audio", source.Name, source.Path, source.Name + ".ogg", sound.Length},
             engine::ReadFile(sound.OggFile));
}

void Group::AddAsset(IndexEntry entry, std::string bytes) {
    const std::scoped_lock lock(_mutex);
    List(entry);
    // Names can be free while files clash: a text from atlas.json and the group's atlas differ in
    // kind but share a file name.
    if (!_files.emplace(entry.File, std::move(bytes)).second) {
        throw std::runtime_error(
            fmt::format("{}: the built file {} is another asset's", entry.Source, entry.File));
    }
}

// Takes no lock itself, because AddAsset calls it with the mutex held. Names are unique per kind,
// so a.csv and a.json clash as texts, while a.abc may stand beside either.
void Group::List(IndexEntry entry) {
    const auto [existing, added] = _entries.emplace(std::pair(entry.Kind, entry.Name), entry);
    if (!added) {
        throw std::runtime_error(fmt::format("{}: the {} \"{}\" is also in {}", entry.Source, entry.Kind,
                                             entry.Name, existing->second.Source));
    }
}

std::vector<std::function<void()>> Group::RenderJobs() {
    std::vector<std::function<void()>> jobs;
    for (const SourceFile& sound : _sounds) {
        // The jobs refer to elements of _sounds and _sheets, so no source may be added until they
        // have run.
        jobs.emplace_back([this, &sound] { AddSound(sound); });
    }
    for (Sheet& sheet : _sheets) {
        jobs.emplace_back([this, &sheet] {
            sheet.Render(_cache);
            const std::scoped_lock lock(_mutex);
            // Reached only if Render did not throw, so a failed sheet stays out of the atlas.
            _renderedSheets.push_back(std::move(sheet));
        });
    }
    return jobs;
}

void Group::PackAtlas() {
    if (_renderedSheets.empty()) {
        return;
    }
    // Jobs finish in any order. Sorting gives the same cache key and page layout on every run.
    std::ranges::sort(_renderedSheets, {}, [](const Sheet& sheet) { return sheet.Source().Path; });
    for (const fs::directory_entry& file : fs::directory_iterator(BuildAtlas(_renderedSheets, _cache))) {
        const std::string name = file.path().filename();
        if (name == AtlasFile) {
            AddAsset({"atlas", _name, "content/" + _name, name}, engine::ReadFile(file.path()));
        } else {
            _files.emplace(name, engine::ReadFile(file.path()));
        }
    }
    for (const Sheet& sheet : _renderedSheets) {
        for (const Symbol& symbol : sheet.Symbols()) {
            // Sprites are only listed, since they all share the atlas file and AddAsset would
            // refuse the second one.
            List({"sprite", symbol.Id, fmt::format("{}:{}", sheet.Source().Path, symbol.Line), AtlasFile});
        }
    }
}

std::vector<IndexEntry> Group::Entries() const {
    std::vector<IndexEntry> entries;
    for (const auto& [key, entry] : _entries) {
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace packer
