#pragma once

#include <string>

#include "analytics/statistic_actions_controller.hpp"
#include "foundation/models/meta_tabs.hpp"

namespace moraine {

// A "tabs" event of that tab, for the caller to fill further and send.
ActionsEventArguments TabEvent(std::string action, MetaTabs tab, std::string element = {});

}  // namespace moraine
