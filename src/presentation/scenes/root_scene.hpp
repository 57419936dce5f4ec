#pragma once

namespace engine {
class Container;
}  // namespace engine

namespace moraine {

// Creates the template "RootScene" and binds what it holds: the canvases "UiCanvas" and "LoaderCanvas", the
// node "ScenesParent", the safe area and the input module. The catalogue must be bound.
void InstallRootScene(engine::Container& container);

}  // namespace moraine
