#pragma once

#include "engine/assets/sprite.hpp"

namespace engine {

// Reads the packer's description of a group's pages and sprites. No pixels are decoded.
std::shared_ptr<SpriteAtlas> ReadAtlas(const std::filesystem::path& file, const std::string& group);

}  // namespace engine
