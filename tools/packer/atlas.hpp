#pragma once

#include "tools/packer/sheet.hpp"

namespace packer {

inline constexpr const char* AtlasFile = "atlas.json";

// Packs the sheets' sprites onto pages. The cache entry returned holds each page at both scales, and
// `AtlasFile`, which says where every sprite lies.
std::filesystem::path BuildAtlas(const std::vector<Sheet>& sheets, const Cache& cache);

}  // namespace packer
