/*
 * Finds a kind's name by position, so Names must keep the order of AssetKind.
 */
#include "engine/assets/asset.hpp"

#include <array>

namespace engine {

std::string_view KindName(AssetKind kind) {
    constexpr std::array Names = {"text",  "template", "skeleton", "font",
                                  "audio", "sprite",   "atlas",    "texture"};
    return Names.at(static_cast<std::size_t>(kind));
}

}  // namespace engine
