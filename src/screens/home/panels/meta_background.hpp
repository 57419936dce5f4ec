#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Prefab;
}  // namespace engine

namespace moraine {

// Holds the current location's picture behind the home screen.
class MetaBackground : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void SetBackground(const engine::Prefab& background);
};

}  // namespace moraine
