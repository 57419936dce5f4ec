#pragma once

#include "analytics/statistic_enter_controller.hpp"
#include "analytics/statistic_session_controller.hpp"

namespace moraine {

// Opens a run in a game that asks for no consent.
class StatisticInstallController : public StatisticSessionController, public engine::IDisposable {
public:
    StatisticInstallController(moraine::StatisticDataAccess& statisticDataAccess,
                               IStatisticController& statisticController,
                               moraine::StatisticEventsPool& statisticEventsPool,
                               IServerController& serverController,
                               StatisticEnterController& statisticEnterController)
        : StatisticSessionController(statisticDataAccess, statisticController, statisticEventsPool,
                                     serverController),
          _statisticEnterController(statisticEnterController) {}

    // The heartbeat goes on for as long as the controller lives.
    void Dispose() override {}

private:
    void SendEnter(IncrementalData data) override { _statisticEnterController.SendEnter(data); }

    StatisticEnterController& _statisticEnterController;
};

}  // namespace moraine
