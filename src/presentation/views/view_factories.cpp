/*
 * Turns a window or panel id into a controller under the given parent, passing the resource
 * manager on to InstantiateView, which does the work.
 */
#include "presentation/views/view_factories.hpp"

#include "presentation/views/base_ui_controller.hpp"
#include "presentation/views/view_template.hpp"

namespace moraine {

BaseUIController& WindowFactory::Create(Window window, engine::Node& parent) {
    return InstantiateView<BaseUIController>(_resourceManager, window, parent);
}

BaseUIController& PanelFactory::Create(UiPanel panel, engine::Node& parent) {
    return InstantiateView<BaseUIController>(_resourceManager, panel, parent);
}

}  // namespace moraine
