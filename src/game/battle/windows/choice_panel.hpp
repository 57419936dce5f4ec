#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

// A choice between two drawbacks for the sake of a boon. No panel identifier names it, so it is never shown.
class ChoicePanel : public BaseUIController {};

}  // namespace moraine
