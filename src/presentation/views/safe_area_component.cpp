/*
 * Chooses the parent node for a new view from two answers of the view config. `Init` must come
 * before either lookup, since both read that config.
 */
#include "presentation/views/safe_area_component.hpp"

#include "engine/scene/register.hpp"
#include "presentation/views/view_config.hpp"

namespace moraine {

ENGINE_REGISTER(SafeAreaComponent, _topObjects, _defaultObjects);

engine::Node& SafeAreaComponent::GetParentForPanel(UiPanel panel) const {
    return ChooseParent(_viewConfig->PanelNotNeedSafeZone(panel), _viewConfig->AlwaysTopPanel(panel));
}

engine::Node& SafeAreaComponent::GetParentForWindow(Window window) const {
    return ChooseParent(_viewConfig->WindowNotNeedSafeZone(window), _viewConfig->AlwaysTopWindow(window));
}

engine::Node& SafeAreaComponent::ChooseParent(bool outsideSafeArea, bool alwaysTop) const {
    // Tested first, so a view outside the safe area ignores `alwaysTop`.
    if (outsideSafeArea) {
        return *GetNode().Parent();
    }
    return alwaysTop ? TopObjects() : DefaultObjects();
}

}  // namespace moraine
