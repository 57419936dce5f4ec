/*
 * Connects a component class to templates and to the service container. The macro defines
 * `ReadFields` and `Inject`, both of which call the base class first, and a static object that
 * registers the class under its own name. The listed members are passed on both as text and as
 * values, and the list may be empty. Since it defines member functions, it belongs in a single
 * source file for each class.
 */
#pragma once

#include <type_traits>

#include "engine/core/container.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/fields.hpp"

namespace engine::detail {

// Abstract classes and those whose constructors need arguments get a null factory. The branch must
// be `constexpr`, as `make_unique` would not compile for them.
template <class T>
constexpr ComponentType::Factory FactoryOf() {
    if constexpr (std::is_default_constructible_v<T>) {
        return []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    } else {
        return nullptr;
    }
}

// An inherited `Construct` has been called by the base already.
template <class T, class Declarer, class... Parameters>
void CallIfOwn(Container& container, T& component, void (Declarer::*construct)(Parameters...)) {
    if constexpr (std::is_same_v<T, Declarer>) {
        container.Call(component, construct);
    }
}

}  // namespace engine::detail

// Defines what `ENGINE_COMPONENT` declared: lets templates name the class and set the listed members.
#define ENGINE_REGISTER(Class, ...)                                             \
    void Class::ReadFields(::engine::FieldReader& reader) {                     \
        BaseComponent::ReadFields(reader);                                      \
        reader.ReadAll("" #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);             \
    }                                                                           \
    void Class::Inject(::engine::Container& container) {                        \
        BaseComponent::Inject(container);                                       \
        [&]<class Self>(Self& self) {                                           \
            if constexpr (requires { &Self::Construct; }) {                     \
                ::engine::detail::CallIfOwn(container, self, &Self::Construct); \
            }                                                                   \
        }(*this);                                                               \
    }                                                                           \
    static const ::engine::ComponentType Class##ComponentType(#Class, ::engine::detail::FactoryOf<Class>())
