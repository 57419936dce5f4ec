#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

// A line of text that fades in and out with its panel.
class HCText : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void SetText(const std::string& text);

protected:
    void MakeShowAnimation(engine::Sequence sequence) override;
    void MakeHideAnimation(engine::Sequence sequence) override;

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace moraine
