#pragma once

#include "engine/scene/component.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

class IViewConfig;

// Sits on the safe area of the UI canvas and picks the container for each new view.
class SafeAreaComponent : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(IViewConfig& viewConfig) { _viewConfig = &viewConfig; }

    engine::Node& TopObjects() const { return *_topObjects; }
    engine::Node& DefaultObjects() const { return *_defaultObjects; }
    engine::Node& GetParentForPanel(UiPanel panel) const;
    engine::Node& GetParentForWindow(Window window) const;

private:
    engine::Node& ChooseParent(bool outsideSafeArea, bool alwaysTop) const;

    engine::Ref<engine::Node> _topObjects;
    engine::Ref<engine::Node> _defaultObjects;
    IViewConfig* _viewConfig = nullptr;
};

}  // namespace moraine
