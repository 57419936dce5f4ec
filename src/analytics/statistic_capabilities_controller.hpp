#pragma once

#include <string>

#include "analytics/first_stage_statistic_controller.hpp"

namespace engine {
class Platform;
}

namespace moraine {

struct StatisticEventCapabilities;

// Sends the device's hardware and software properties, once a run.
class StatisticCapabilitiesController : public FirstStageStatisticController {
public:
    StatisticCapabilitiesController(moraine::StatisticDataAccess& statisticDataAccess,
                                    IStatisticController& statisticController,
                                    moraine::StatisticEventsPool& statisticEventsPool,
                                    engine::Platform& platform);

    void SendCapabilities();
    // Takes ".", "," or "/" for the decimal point; 0 for what is no number.
    static float GetValidFloatValue(std::string value);

private:
    void CapabilitiesPopulate(StatisticEventCapabilities& event);

    engine::Platform& _platform;
};

}  // namespace moraine
