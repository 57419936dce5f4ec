#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

// The hero, standing by.
class MetaMoraine : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);
};

// The hero's portrait.
class MetaProfilePanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);
};

}  // namespace moraine
