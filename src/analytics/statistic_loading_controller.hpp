#pragma once

#include <string>

#include "analytics/events/statistic_vocabulary.hpp"
#include "analytics/first_stage_statistic_controller.hpp"

namespace moraine {

// Sends "loading" events, the milestones of the start-up and of scene changes.
class StatisticLoadingController : public FirstStageStatisticController {
public:
    using FirstStageStatisticController::FirstStageStatisticController;

    void SendLoadingEventByMode(std::string mode);
};

}  // namespace moraine
