/*
 * Indexes the content listed in catalogue.json by group and address, and loads assets when they
 * are asked for. Resolve picks a record; Load returns the copy that is still in use, or has Read
 * build one from a file or from the group's atlas. Records hold loaded assets weakly, so these go
 * when their last user does, while assets given to Add are kept. Remote groups can be read only
 * after Unpack has put them in the cache folder. The lock guards just the weak references, so Add
 * must not run alongside lookups.
 */
#include "engine/assets/asset_store.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/atlas_reader.hpp"
#include "engine/assets/content_file.hpp"
#include "engine/data/digest.hpp"
#include "engine/data/file.hpp"
#include "engine/data/zip.hpp"

namespace fs = std::filesystem;

namespace engine {
namespace {

// 256 MiB, the limit handed to ReadZip for one archive.
constexpr std::size_t MaxUnpackedBytes = 256 << 20;

AssetKind ParseKind(const std::string& name) {
    // Relies on Texture being the last kind: one declared after it would never be found.
    for (int kind = 0; kind <= static_cast<int>(AssetKind::Texture); ++kind) {
        if (KindName(static_cast<AssetKind>(kind)) == name) {
            return static_cast<AssetKind>(kind);
        }
    }
    throw DataError(fmt::format("catalogue.json: unknown kind of asset \"{}\"", name));
}

std::string TextOr(const Json& json, std::string_view key, std::string fallback = {}) {
    const Json* value = json.Find(key);
    return value ? value->AsString() : fallback;
}

template <class T>
std::shared_ptr<Asset> ParseDocument(std::string_view text, const std::string& sourceFile) {
    auto asset = std::make_shared<T>();
    asset->Document = Json::Parse(text, sourceFile);
    return asset;
}

std::shared_ptr<Asset> ReadAssetFile(const AssetRecord& record) {
    const fs::path file = record.Owner->Folder / record.File;
    switch (record.Location.Kind) {
        case AssetKind::Atlas:
            return ReadAtlas(file, record.Location.Group);
        case AssetKind::Font: {
            auto font = std::make_shared<FontAsset>();
            font->File = file;
            font->Bytes = ReadContentFile(file);
            return font;
        }
        case AssetKind::Audio: {
            auto clip = std::make_shared<AudioClip>();
            clip->Encoded = ReadContentFile(file);
            // The length comes from the catalogue, so the clip need not be decoded to learn it.
            clip->Length = record.Length;
            return clip;
        }
        // Text, templates and skeletons are parsed. A texture ends in ParseAsset's error, and
        // sprites never get here, because Read takes them from their atlas.
        default:
            return ParseAsset(record.Location.Kind, ReadContentFile(file), record.Source);
    }
}

}  // namespace

std::shared_ptr<Asset> ParseAsset(AssetKind kind, std::string text, const std::string& sourceFile) {
    switch (kind) {
        case AssetKind::Template:
            return ParseDocument<TemplateAsset>(text, sourceFile);
        case AssetKind::Skeleton:
            return ParseDocument<SkeletonAsset>(text, sourceFile);
        case AssetKind::Text: {
            auto asset = std::make_shared<TextAsset>();
            asset->Text = std::move(text);
            return asset;
        }
        default:
            throw DataError(fmt::format("{}: a {} is not made from text", sourceFile, KindName(kind)));
    }
}

AssetStore::AssetStore(const fs::path& contentFolder, fs::path cacheFolder)
    : _cacheFolder(std::move(cacheFolder)) {
    const fs::path file = contentFolder / "catalogue.json";
    const std::optional<std::string> text = ReadFileIfExists(file, ReadAttempts);
    if (!text) {
        throw DataError("The game's content is missing: there is no " + file.string());
    }
    const Json index = Json::Parse(*text, file.string());
    for (const auto& [name, group] : index.At("Groups").Members()) {
        ReadGroup(name, group, contentFolder);
    }
}

void AssetStore::ReadGroup(const std::string& name, const Json& json, const fs::path& contentFolder) {
    // The group must be in the map before List runs, which looks it up with at().
    GroupRecord& group = _groups[name];
    group.Folder = contentFolder / "groups" / name;
    if (const Json* archive = json.Find("Archive")) {
        if (_cacheFolder.empty()) {
            throw DataError(
                fmt::format("The group {} is remote, but there is no folder to download to", name));
        }
        group.Archive = {archive->At("File").AsString(),
                         static_cast<std::uint64_t>(archive->At("Size").AsInt()),
                         archive->At("Sha256").AsString()};
        // The folder is named after the digest, so a changed archive gets a new folder and the old
        // one is left for RemoveOutdatedDownloads.
        group.Folder = _cacheFolder / group.Archive->Sha256;
    }
    for (const Json& entry : json.At("Assets").Items()) {
        const std::string& assetName = entry.At("Name").AsString();
        const Json* length = entry.Find("Length");
        List({.Location = {TextOr(entry, "Address", assetName), name, ParseKind(entry.At("Kind").AsString())},
              .Name = assetName,
              .Source = TextOr(entry, "Source"),
              .File = TextOr(entry, "File"),
              .Length = length ? length->AsFloat() : 0});
    }
}

// Replaces whatever has the same address, group and kind. A text in the group "levels" gets a
// prefix, so one named "7" is found at "Levels/7". The replaced record leaves both indexes but
// stays in _records, so references to it remain valid.
void AssetStore::Add(AssetPtr<Asset> asset) {
    const bool isLevel = asset->Group == "levels" && asset->Kind() == AssetKind::Text;
    const AssetLocation location{(isLevel ? "Levels/" : "") + asset->Name, asset->Group, asset->Kind()};
    const auto isReplaced = [&location](const AssetRecord* record) { return record->Location == location; };
    std::erase_if(_groups[location.Group].Assets, isReplaced);
    std::erase_if(_byAddress, [&](const auto& entry) { return isReplaced(entry.second); });
    List({.Location = location, .Name = asset->Name, .InMemory = asset});
}

// The indexes point into _records and _groups, so both containers must keep their elements in
// place as they grow.
void AssetStore::List(AssetRecord record) {
    GroupRecord& group = _groups.at(record.Location.Group);
    record.Owner = &group;
    const AssetRecord& listed = _records.emplace_back(std::move(record));
    group.Assets.push_back(&listed);
    _byAddress.emplace(listed.Location.Address, &listed);
    // Read takes the group's sprites from this atlas. One held in memory does not become their
    // source.
    if (listed.Location.Kind == AssetKind::Atlas && !listed.InMemory) {
        group.Atlas = &listed;
    }
}

const GroupRecord* AssetStore::FindGroup(std::string_view name) const {
    const auto found = _groups.find(name);
    return found == _groups.end() ? nullptr : &found->second;
}

bool AssetStore::Contains(AssetKind kind, std::string_view address) const {
    const auto [first, last] = _byAddress.equal_range(address);
    return std::any_of(first, last,
                       [kind](const auto& entry) { return entry.second->Location.Kind == kind; });
}

// A match in nearGroup wins at once; otherwise the address must be unique for its kind. If "icon"
// is a sprite in groups a and b, asking near b gives b's, while asking near c throws.
const AssetRecord& AssetStore::Resolve(AssetKind kind, std::string_view address,
                                       std::string_view nearGroup) const {
    std::vector<const AssetRecord*> matches;
    for (auto [entry, last] = _byAddress.equal_range(address); entry != last; ++entry) {
        const AssetRecord& record = *entry->second;
        if (record.Location.Kind != kind) {
            continue;
        }
        if (record.Location.Group == nearGroup) {
            return record;
        }
        matches.push_back(&record);
    }
    if (matches.empty()) {
        throw DataError(fmt::format("unknown {} \"{}\"", KindName(kind), address));
    }
    if (matches.size() > 1) {
        throw DataError(fmt::format("the {} \"{}\" is in both {} and {}", KindName(kind), address,
                                    matches[0]->Location.Group, matches[1]->Location.Group));
    }
    return *matches.front();
}

AssetPtr<Asset> AssetStore::Load(const AssetRecord& record) const {
    if (record.InMemory) {
        return record.InMemory;
    }
    {
        const std::scoped_lock lock(_mutex);
        if (AssetPtr<Asset> resident = record.Resident.lock()) {
            return resident;
        }
    }
    // Read runs without the lock, because it may come back to Load for an atlas and because a slow
    // file would hold up the other threads. Two threads may therefore read the same file; the
    // later one drops its copy, so that all share one asset.
    AssetPtr<Asset> asset = Read(record);
    const std::scoped_lock lock(_mutex);
    if (AssetPtr<Asset> resident = record.Resident.lock()) {  // another thread was quicker
        return resident;
    }
    record.Resident = asset;
    return asset;
}

AssetPtr<Asset> AssetStore::Read(const AssetRecord& record) const {
    const GroupRecord& group = *record.Owner;
    if (!IsOnDevice(group)) {
        throw DataError(fmt::format("the {} \"{}\" is in {}, which is not downloaded",
                                    KindName(record.Location.Kind), record.Name, record.Location.Group));
    }
    // Sprites have no file of their own: the atlas is loaded through Load, and the sprite is
    // looked up in it by name, not by address.
    if (record.Location.Kind == AssetKind::Sprite) {
        const auto atlas = group.Atlas ? AssetCast<SpriteAtlas>(Load(*group.Atlas)) : nullptr;
        const AssetPtr<Sprite> sprite = atlas ? atlas->GetSprite(record.Name) : nullptr;
        if (!sprite) {
            throw DataError(fmt::format("the atlas of {} lacks \"{}\"", record.Location.Group, record.Name));
        }
        // Shares the atlas's life, so that its pages are never loaded twice.
        return AssetPtr<Asset>(atlas, sprite.get());
    }
    const std::shared_ptr<Asset> asset = ReadAssetFile(record);
    asset->Name = record.Name;
    asset->Group = record.Location.Group;
    asset->SourceFile = record.Source;
    return asset;
}

bool AssetStore::IsOnDevice(const GroupRecord& group) {
    std::error_code error;
    // The folder's existence is proof enough, because Unpack moves it into place only when it is
    // complete. An error while looking counts as not downloaded.
    return !group.Archive || fs::is_directory(group.Folder, error);
}

// Checks the digest before touching the disk, then writes to a folder alongside and renames it at
// the end, so an interrupted run never leaves a half-filled group under the final name.
void AssetStore::Unpack(const GroupRecord& group, std::string_view archive) {
    const ArchiveRecord& expected = group.Archive.value();
    if (Sha256Hex(archive) != expected.Sha256) {
        throw DataError(expected.File + " does not have the digest that the catalogue gives");
    }
    // The suffix extends the folder's own name, which keeps both under one parent, where a rename
    // suffices. Remains of an interrupted run are cleared first.
    const fs::path partial = fs::path(group.Folder) += ".partial";
    fs::remove_all(partial);
    fs::create_directories(partial);
    for (const ZipEntry& entry : ReadZip(archive, MaxUnpackedBytes)) {
        // Groups unpack flat: an entry with a path in its name stops the whole unpacking before
        // the group's folder is replaced.
        if (!IsBareFileName(entry.Name)) {
            throw DataError(fmt::format("{} holds the path \"{}\"", expected.File, entry.Name));
        }
        WriteFileAtomically(partial / entry.Name, entry.Data);
    }
    // A folder cannot be renamed onto one that has files in it, so the old one goes first.
    fs::remove_all(group.Folder);
    fs::rename(partial, group.Folder);
}

// Deletes entries whose stem is a digest and whose path is not in current, and leaves other files
// alone. The stem of a ".partial" folder is the digest too, so abandoned ones go even when their
// group is current. It must therefore not run during Unpack.
void AssetStore::RemoveOutdatedDownloads(const std::vector<fs::path>& current) const {
    constexpr std::size_t DigestLength = 64;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(_cacheFolder, error)) {
        const std::string stem = entry.path().stem();
        const bool isDownload =
            stem.size() == DigestLength && stem.find_first_not_of("0123456789abcdef") == std::string::npos;
        if (isDownload && std::ranges::find(current, entry.path()) == current.end()) {
            fs::remove_all(entry.path(), error);
        }
    }
}

}  // namespace engine
