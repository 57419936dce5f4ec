/*
 * Reduces an asset's address to the bare name it is looked up by.
 */
#include "presentation/resources/resource_helper.hpp"

#include "engine/assets/catalogue.hpp"

namespace moraine {

std::string ResourceHelper::SimplifyName(const engine::AssetLocation& location) {
    return SimplifyName(location.Address);
}

std::string ResourceHelper::SimplifyName(std::string_view name) {
    if (const std::size_t separator = name.rfind('/'); separator != std::string_view::npos) {
        name.remove_prefix(separator + 1);
    }
    // Without a dot, rfind gives npos and the name stays whole; "Ui/Shop.v2.prefab" gives
    // "Shop.v2".
    return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace moraine
