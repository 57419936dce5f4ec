#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Component;

// A component class that templates can name. Making one lists it.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, Factory make);
    ComponentType(const ComponentType&) = delete;

    // Throws unless the class is known and can be made.
    static const ComponentType& Named(std::string_view name);

    std::string_view Name;
    Factory Make;  // null for an abstract class
};

}  // namespace engine
