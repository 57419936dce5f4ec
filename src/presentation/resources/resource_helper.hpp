#pragma once

#include <string>
#include <string_view>

namespace engine {
struct AssetLocation;
}

namespace moraine {

// The names under which groups keep their assets: file names without folders and without the last extension.
struct ResourceHelper {
    static std::string SimplifyName(const engine::AssetLocation& location);
    static std::string SimplifyName(std::string_view name);
};

}  // namespace moraine
