/*
 * Builds the output folder from the content folder: group files, remote archives, settings, icon
 * and the catalogue that lists them. Sources, languages and fonts are first sorted into groups,
 * then everything is rendered, and only then are the groups written. Most steps report to
 * _problems instead of stopping, so one run can show many errors. Write notes each path in
 * _written, and RemoveStaleFiles deletes by that set, so it has to follow every write.
 */
#include "tools/packer/packer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/digest.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "engine/data/zip.hpp"
#include "tools/packer/group.hpp"
#include "tools/packer/languages.hpp"

namespace fs = std::filesystem;
using engine::Json;

namespace packer {
namespace {

constexpr const char* FontFolder = "/usr/share/fonts/opentype/mplus";
constexpr std::array Fonts = {"Mplus1-Black", "Mplus1-Bold"};
constexpr const char* IconPixels = "256";

// Sorted, without hidden files.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // Anything but a folder gives an empty list. ReadGroups relies on this for loose files such as
    // settings.json, which then form no group.
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    return files;
}

Json Describe(const IndexEntry& entry, const Group& group) {
    Json json = Json::Object{{"Kind", entry.Kind}, {"Name", entry.Name}};
    if (entry.Kind == "sprite") {
        return json;  // the atlas has the rest
    }
    json.Set("Source", entry.Source);
    json.Set("File", entry.File);
    if (entry.Kind == "audio") {
        json.Set("Length", entry.Length);
    } else if (entry.Kind == "text" && group.Name() == "levels") {
        // A text named 12 in this group gets the address Levels/12.
        json.Set("Address", "Levels/" + entry.Name);
    }
    return json;
}

// One run over the content folder.
class Packer {
public:
    explicit Packer(const Options& options) : _options(options), _cache(options.CacheFolder) {}

    std::vector<std::string> Run() {
        // Not wrapped in Try: if the content folder cannot be listed, the exception ends the run
        // before anything is written.
        ReadGroups();
        _problems.Try([this] { AddLanguages(); });
        _problems.Try([this] { AddFonts(); });
        _problems.Try([this] { WriteSettings(); });
        _problems.Try([this] { WriteIcon(); });
        Render();
        WriteGroups();
        RemoveStaleFiles();
        _cache.RemoveLongUnused();
        return _problems.Messages();
    }

private:
    Group& GroupNamed(const std::string& name) {
        // The group is built inside the map because its mutex keeps it from being moved. Map nodes
        // stay put, so references to a group survive the adding of others.
        return _groups.try_emplace(name, name, _cache).first->second;
    }

    SourceFile Read(const fs::path& file) const {
        const std::string name = file.filename();
        // The name ends at the first dot: ui/button.template.json becomes button, with the path
        // content/ui/button.template.json.
        return {"content" / file.lexically_relative(_options.Source), name.substr(0, name.find('.')),
                engine::ReadFile(file)};
    }

    void ReadGroups() {
        for (const fs::directory_entry& folder : fs::directory_iterator(_options.Source)) {
            for (const fs::path& file : FilesUnder(folder.path())) {
                // Term files also end in .json and would be taken for texts. AddLanguages merges
                // them instead.
                if (!file.string().ends_with(".terms.json")) {
                    _problems.Try([&] { GroupNamed(folder.path().filename()).AddSource(Read(file)); });
                }
            }
        }
    }

    void AddLanguages() {
        const fs::path folder = _options.Source / "languages";
        if (!fs::is_directory(folder)) {
            return;
        }
        // If the list cannot be read, this throws and the run goes on without language files.
        LanguageTables tables(Read(folder / "languages.json"));
        for (const fs::path& file : FilesUnder(folder)) {
            if (file.string().ends_with(".terms.json")) {
                // This Try covers a file that fails as a whole, while AddTerms uses _problems
                // itself for single terms.
                _problems.Try([&] { tables.AddTerms(Read(file), _problems); });
            }
        }
        for (const auto& [code, bytes] : tables.Files()) {
            GroupNamed("languages").AddAsset({"text", code, "content/languages", code + ".bytes"}, bytes);
        }
    }

    void AddFonts() {
        for (const std::string name : Fonts) {
            const fs::path file = fs::path(FontFolder) / (name + ".otf");
            // The source recorded for a font is its path on this machine, not one under content.
            GroupNamed("fonts").AddAsset({"font", name, file, file.filename()}, engine::ReadFile(file));
        }
    }

    void WriteSettings() {
        if (const fs::path file = _options.Source / "settings.json"; fs::exists(file)) {
            const SourceFile settings = Read(file);
            // Parsed only as a check; the text is written unchanged.
            Json::Parse(settings.Text, settings.Path);
            Write("settings.json", settings.Text);
        }
    }

    void WriteIcon() {
        if (const fs::path file = _options.Source / "icon.svg"; fs::exists(file)) {
            // The key holds the drawing but not IconPixels, so a new size calls for a new
            // FormatVersion in the cache.
            const fs::path entry = _cache.Get("icon " + engine::ReadFile(file), [&](const fs::path& folder) {
                RunProgram(
                    {"rsvg-convert", "-w", IconPixels, "-h", IconPixels, "-o", folder / "icon.png", file});
            });
            Write("icon.png", engine::ReadFile(entry / "icon.png"));
        }
    }

    void Render() {
        // Two batches, because PackAtlas needs the sheets that its group's render jobs leave
        // behind. Putting all groups into one batch lets a large group share the workers with
        // small ones.
        std::vector<std::function<void()>> renders, atlases;
        for (auto& [name, group] : _groups) {
            std::ranges::move(group.RenderJobs(), std::back_inserter(renders));
            atlases.emplace_back([&group] { group.PackAtlas(); });
        }
        RunInParallel(renders, _problems);
        RunInParallel(atlases, _problems);
    }

    void WriteGroups() {
        Json groups = Json::MakeObject();
        for (const auto& [name, group] : _groups) {
            Json& description = groups.Set(name, Json::MakeObject());
            Json& assets = description.Set("Assets", Json::MakeArray());
            for (const IndexEntry& entry : group.Entries()) {
                assets.Push(Describe(entry, group));
            }
            if (_options.RemoteGroups.contains(name)) {
                // A remote group puts nothing under groups. The catalogue still lists its assets,
                // beside the archive that holds them.
                description.Set("Archive", WriteArchive(group));
                continue;
            }
            for (const auto& [file, bytes] : group.Files()) {
                Write(fs::path("groups") / name / file, bytes);
            }
        }
        Write("catalogue.json", Json(Json::Object{{"Groups", std::move(groups)}}).Dump());
    }

    Json WriteArchive(const Group& group) {
        std::vector<engine::ZipEntry> entries;
        for (const auto& [file, bytes] : group.Files()) {
            entries.push_back({file, bytes});
        }
        const std::string archive = engine::WriteZip(entries);
        const std::string digest = engine::Sha256Hex(archive);
        // Changed contents give a new digest and so a new file name. The old archive is then no
        // longer in _written and gets removed.
        const std::string file = fmt::format("{}-{}.zip", group.Name(), digest.substr(0, 16));
        Write(fs::path("remote") / file, archive);
        return Json::Object{{"File", file}, {"Size", archive.size()}, {"Sha256", digest}};
    }

    void Write(const fs::path& name, const std::string& bytes) {
        const fs::path file = _options.Output / name;
        // Noted even if the file turns out to be unchanged, or RemoveStaleFiles would delete it.
        _written.insert(file);
        std::error_code missing;
        // For a missing file the size comes back as the largest possible value, so the comparison
        // fails and ReadFile is not tried. A file with the same bytes is left alone and keeps its
        // modification time.
        if (fs::file_size(file, missing) != bytes.size() || engine::ReadFile(file) != bytes) {
            engine::WriteFile(file, bytes);
        }
    }

    void RemoveStaleFiles() const {
        // Only these folders have file names that vary with the content. Both sides of the
        // comparison are built from _options.Output, so equal files have equal paths.
        for (const char* folder : {"groups", "remote"}) {
            for (const fs::path& file : FilesUnder(_options.Output / folder)) {
                if (!_written.contains(file)) {
                    fs::remove(file);
                }
            }
        }
    }

    // Refers to the argument of Pack, which outlives the run.
    const Options& _options;
    Cache _cache;
    Problems _problems;
    // Ordered by name, so the catalogue lists the groups in the same order each time.
    std::map<std::string, Group> _groups;
    std::set<fs::path> _written;
};

}  // namespace

std::vector<std::string> Pack(const Options& options) {
    return Packer(options).Run();
}

}  // namespace packer
