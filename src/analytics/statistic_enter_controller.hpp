#pragma once

#include "analytics/first_stage_statistic_controller.hpp"
#include "foundation/utils/coroutine_helper.hpp"

namespace moraine {

class StatisticErrorsController;

// Starts a new session when the application comes back into focus. The game binds it without its two roles.
class StatisticEnterController : public FirstStageStatisticController,
                                 public IOnApplicationFocus,
                                 public IOnApplicationQuit {
public:
    StatisticEnterController(moraine::StatisticDataAccess& statisticDataAccess,
                             IStatisticController& statisticController,
                             moraine::StatisticEventsPool& statisticEventsPool,
                             StatisticErrorsController& statisticErrorsController);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void SendEnter(IncrementalData data) { SendEnterEvent(data); }

private:
    void StartSession();

    StatisticErrorsController& _statisticErrorsController;
    bool _focusLost = false;
};

}  // namespace moraine
