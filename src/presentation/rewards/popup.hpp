#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

// A small note that pops up beside what was tapped.
class Popup : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(const std::string& title, const std::string& description);
    void Show();

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _desc;
};

// Marks where a popup opens.
class PopupPoser : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    engine::Vec2 GetPopupPos() const { return GetNode().WorldPosition() + _offset; }

private:
    engine::Vec2 _offset{0};  // in the world
};

// Grows a popup to its full size; `engine::tween::Kill(popup)` stops that.
void GrowPopup(engine::Component& popup);

}  // namespace moraine
