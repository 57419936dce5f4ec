#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "foundation/config/meta_tabs_config.hpp"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace moraine {

class LockComponent;

// One tab of the home screen's bar.
class BottomPanelButton : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(const MetaTabInfo& metaTabInfo, bool isOpen);
    // Only the look: an open tab stays usable.
    void CloseIcon();
    void OpenIcon();
    void OpenIconAnimation();
    void Active();
    void Disable();
    void ActiveNotif(bool value);

    const MetaTabInfo& TabInfo() const { return _metaTabInfo; }
    engine::Button& Button() const { return *_button; }
    bool IsOpen() const { return _isOpen; }
    engine::Node& GetIconTransform() const;

    bool IsMoved = false;  // it sits to the left of the active tab

private:
    void ShowLocked(bool locked);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Node> _light;
    engine::Ref<engine::Node> _notif;
    engine::Ref<LockComponent> _lock;
    std::vector<engine::Ref<engine::Image>> _imagesForGayScale;

    MetaTabInfo _metaTabInfo;
    bool _isOpen = false;
    bool _isActive = false;
};

}  // namespace moraine
