/*
 * Instantiates the root template without a parent and binds its parts in the container for others
 * to ask for. Each part is looked up by path during installation, so a missing node stops the
 * start with its path in the message.
 */
#include "presentation/scenes/root_scene.hpp"

#include "engine/assets/catalogue.hpp"
#include "engine/core/container.hpp"
#include "engine/ui/canvas.hpp"
#include "presentation/input/custom_input_module.hpp"
#include "presentation/views/safe_area_component.hpp"

namespace moraine {

namespace {

engine::Node& Part(const engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    if (!node) {
        throw std::runtime_error(fmt::format("The root scene has no {}", path));
    }
    return *node;
}

}  // namespace

void InstallRootScene(engine::Container& container) {
    using engine::Canvas;
    using engine::Named;
    const engine::Node& root =
        engine::Prefab(engine::Require<engine::TemplateAsset>("RootScene")).Instantiate(nullptr);

    // The names are part of the bound types, which lets two canvases be bound side by side without
    // one replacing the other.
    container.BindValue(Named<engine::Node, "ScenesParent">{&Part(root, "ScenesParent")});
    container.BindValue(Named<Canvas, "UiCanvas">{&Part(root, "UiCanvas").RequireComponent<Canvas>()});
    container.BindValue(
        Named<Canvas, "LoaderCanvas">{&Part(root, "LoaderCanvas").RequireComponent<Canvas>()});
    container.BindInstance(Part(root, "UiCanvas/SafeArea").RequireComponent<SafeAreaComponent>());
    container.BindInstance(Part(root, "Input").RequireComponent<CustomInputModule>()).As<IInputModule>();
}

}  // namespace moraine
