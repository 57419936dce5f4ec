/*
 * Turns the JSON description of one group's atlas into sprites and the pages they lie on. Pages
 * are built first, in file order, because a sprite names its page by index into that list. Each
 * sprite then holds a shared pointer to its page, which is what keeps a page alive when it is not
 * among the shared ones.
 */
#include "engine/assets/atlas_reader.hpp"

#include "engine/assets/content_file.hpp"

namespace engine {
namespace {

glm::vec2 Pair(const Json& numbers, std::size_t first = 0) {
    return {numbers.Items().at(first).AsFloat(), numbers.Items().at(first + 1).AsFloat()};
}

AssetPtr<Texture> ReadPage(const Json& json, const std::filesystem::path& folder, const std::string& group) {
    const std::string& file = json.At("Full").AsString();
    auto page =
        std::make_shared<Texture>(Pair(json.At("Size")), folder / file, folder / json.At("Half").AsString());
    page->Name = file;
    page->Group = group;
    return page;
}

AssetPtr<Sprite> ReadSprite(const Json& json, const std::vector<AssetPtr<Texture>>& pages) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Texture = pages.at(static_cast<std::size_t>(json.At("Page").AsInt()));
    sprite->Name = json.At("Name").AsString();
    sprite->Group = sprite->Texture->Group;
    sprite->SourceFile = json.At("Source").AsString();
    sprite->Size = Pair(json.At("Size"));
    sprite->Origin = Pair(json.At("Origin"));
    sprite->TrimMin = Pair(json.At("Trim"));
    sprite->TrimMax = Pair(json.At("Trim"), 2);
    sprite->IsOpaque = json.At("Opaque").AsBool();

    const glm::vec2 pageSize = sprite->Texture->Size;
    // Left, top, width and height in full-scale page pixels. On a 100 by 200 page, 10, 20, 30, 40
    // gives a top left of (0.1, 0.1) and a bottom right of (0.4, 0.3).
    const glm::vec2 topLeft = Pair(json.At("Pixels")) / pageSize;
    const glm::vec2 bottomRight = topLeft + Pair(json.At("Pixels"), 2) / pageSize;
    // The page runs downwards but a sprite's points run up, so the v values change places: with
    // those numbers UvMin is (0.1, 0.3) and UvMax is (0.4, 0.1).
    sprite->UvMin = {topLeft.x, bottomRight.y};
    sprite->UvMax = {bottomRight.x, topLeft.y};

    const glm::vec2 leftTop = Pair(json.At("Slice"));
    const glm::vec2 rightBottom = Pair(json.At("Slice"), 2);
    sprite->Slice = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
    return sprite;
}

}  // namespace

std::shared_ptr<SpriteAtlas> ReadAtlas(const std::filesystem::path& file, const std::string& group) {
    const Json json = Json::Parse(ReadContentFile(file), file.string());
    auto atlas = std::make_shared<SpriteAtlas>();
    std::vector<AssetPtr<Texture>> pages;
    for (const Json& page : json.At("Pages").Items()) {
        pages.push_back(ReadPage(page, file.parent_path(), group));
        if (page.At("Shared").AsBool()) {
            atlas->SharedPages.push_back(pages.back());
        }
    }
    for (const Json& sprite : json.At("Sprites").Items()) {
        atlas->Sprites.push_back(ReadSprite(sprite, pages));
    }
    return atlas;
}

}  // namespace engine
