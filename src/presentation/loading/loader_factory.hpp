#pragma once

#include "engine/core/container.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Canvas;
}  // namespace engine

namespace moraine {

// Makes the loading screen and the consent window, on the canvas that lies over everything else.
class LoaderFactory {
public:
    explicit LoaderFactory(engine::Named<engine::Canvas, "LoaderCanvas"> loadingCanvas)
        : _loadingCanvas(*loadingCanvas) {}

    // Throws unless the template's root carries a `T`.
    template <class T>
    T& Create(const engine::Prefab& prefab) {
        return Instantiate(engine::PrefabOf<T>(prefab), engine::TypeName<T>()).template RequireComponent<T>();
    }

private:
    engine::Node& Instantiate(const engine::Prefab& prefab, std::string_view component);

    engine::Canvas& _loadingCanvas;
};

}  // namespace moraine
