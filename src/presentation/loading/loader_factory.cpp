/*
 * Puts a copy of a template under the loading canvas, or throws with the component's name if the
 * template is empty.
 */
#include "presentation/loading/loader_factory.hpp"

#include "engine/ui/canvas.hpp"

namespace moraine {

engine::Node& LoaderFactory::Instantiate(const engine::Prefab& prefab, std::string_view component) {
    if (!prefab) {
        throw std::runtime_error("No template with a " + std::string(component));
    }
    return prefab.Instantiate(&_loadingCanvas.GetNode());
}

}  // namespace moraine
