#pragma once

#include "presentation/views/view_ids.hpp"

namespace engine {
class Node;
}

namespace moraine {

class BaseUIController;
class IResourceManager;

// Makes a window from the template named after it; throws if there is none.
class WindowFactory {
public:
    explicit WindowFactory(IResourceManager& resourceManager) : _resourceManager(resourceManager) {}
    virtual ~WindowFactory() = default;

    virtual BaseUIController& Create(Window window, engine::Node& parent);

private:
    IResourceManager& _resourceManager;
};

// The same for a panel.
class PanelFactory {
public:
    explicit PanelFactory(IResourceManager& resourceManager) : _resourceManager(resourceManager) {}
    virtual ~PanelFactory() = default;

    virtual BaseUIController& Create(UiPanel panel, engine::Node& parent);

private:
    IResourceManager& _resourceManager;
};

}  // namespace moraine
