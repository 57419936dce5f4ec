/*
 * Maps names to component types: each ComponentType adds itself when constructed, and Named looks
 * it up later.
 */
#include "engine/scene/component_registry.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

std::map<std::string_view, const ComponentType*>& Types() {
    // Built on first use, so a ComponentType constructed during static initialisation finds it
    // ready.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

ComponentType::ComponentType(std::string_view name, Factory make) : Name(name), Make(make) {
    // The map keeps only a view and a pointer.
    if (!Types().emplace(name, this).second) {
        throw std::logic_error(fmt::format("Two components are named {}", name));
    }
}

const ComponentType& ComponentType::Named(std::string_view name) {
    const auto type = Types().find(name);
    if (type == Types().end() || !type->second->Make) {
        throw std::runtime_error(fmt::format("unknown component \"{}\"", name));
    }
    return *type->second;
}

}  // namespace engine
