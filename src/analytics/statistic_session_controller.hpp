#pragma once

#include "analytics/first_stage_statistic_controller.hpp"
#include "engine/core/task.hpp"

namespace moraine {

class IServerController;

// The events that open a run: "install" on the first one, "enter", then "online" every minute.
class StatisticSessionController : public FirstStageStatisticController, public engine::Scope {
public:
    static constexpr int SendSessionDelay = 60'000;  // milliseconds

    StatisticSessionController(moraine::StatisticDataAccess& statisticDataAccess,
                               IStatisticController& statisticController,
                               moraine::StatisticEventsPool& statisticEventsPool,
                               IServerController& serverController);
    virtual ~StatisticSessionController() = default;

    void SendInstallOrEnter();

private:
    virtual void SendEnter(IncrementalData data) = 0;
    void SendInstall(IncrementalData data);
    engine::Task<> SendOnline();

    IServerController& _serverController;
};

}  // namespace moraine
