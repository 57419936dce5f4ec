#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.hpp"

namespace engine {

// Finds nodes by name in a template or in its copy. `addChildren(node, list)` appends a node's children.
// Each name of the path is the nearest of its kind below the one before; null when there is none.
template <class Tree, class AddChildren>
Tree* FindNearest(Tree& top, std::string_view path, AddChildren addChildren) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (std::vector<Tree*> level{&top}; !level.empty();) {
        std::vector<Tree*> next;
        for (Tree* node : level) {
            addChildren(*node, next);
        }
        Tree* match = nullptr;
        for (Tree* node : next) {
            if (node->Name == name && std::exchange(match, node)) {
                throw DataError("more than one node is named \"" + std::string(name) + "\"");
            }
        }
        if (match) {
            return slash == std::string_view::npos ? match
                                                   : FindNearest(*match, path.substr(slash + 1), addChildren);
        }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace engine
