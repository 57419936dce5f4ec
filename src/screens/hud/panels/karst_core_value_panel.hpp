#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

// A label for a level's own currency, to be nested in another template.
class KarstCoreValuePanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void SilverChanged(int oldValue, int newValue);

private:
    engine::Ref<engine::Text> _coreValueText;
};

}  // namespace moraine
