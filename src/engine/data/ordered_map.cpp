/*
 * Builds and throws the map's two key errors outside the template, so that one copy serves all key
 * and value types.
 */
#include "engine/data/ordered_map.hpp"

#include <stdexcept>

namespace engine::detail {

void ThrowMissingKey(std::string_view key) {
    throw std::out_of_range(fmt::format("The key \"{}\" is not in the map", key));
}

void ThrowDuplicateKey(std::string_view key) {
    throw std::invalid_argument(fmt::format("The key \"{}\" is in the map already", key));
}

}  // namespace engine::detail
