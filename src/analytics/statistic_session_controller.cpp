/*
 * Opens a run by sending the install event if this is an install, then "enter", then a repeating
 * "online" event. Derived classes decide through SendEnter how the enter event goes out.
 */
#include "analytics/statistic_session_controller.hpp"

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/i_statistic_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "online/server/i_server_controller.hpp"

namespace moraine {

StatisticSessionController::StatisticSessionController(moraine::StatisticDataAccess& statisticDataAccess,
                                                       IStatisticController& statisticController,
                                                       moraine::StatisticEventsPool& statisticEventsPool,
                                                       IServerController& serverController)
    : FirstStageStatisticController(statisticDataAccess, statisticController, statisticEventsPool),
      _serverController(serverController) {}

// Call it once a run, since each call starts another SendOnline loop.
void StatisticSessionController::SendInstallOrEnter() {
    IncrementalData data = IncrementEvent();
    if (StatisticController.IsInstall()) {
        // Set before SendInstall, so that the event is built with the install time in place.
        StatisticDataAccess.UpdateInstallTime();
        SendInstall(data);
        // Install has used the first index, so enter draws its own and keeps the rest of the data.
        data.Index = StatisticDataAccess.IncreaseEventIndex();
    }
    SendEnter(data);
    // Not awaited, because the loop has no end.
    SendOnline();
}

void StatisticSessionController::SendInstall(IncrementalData data) {
    StatisticController.SendEvent(NewEvent<StatisticEventInstall>(data));
}

engine::Task<> StatisticSessionController::SendOnline() {
    while (true) {
        auto event = NewEvent<StatisticEventOnline>(IncrementEvent());
        event->is_internet = _serverController.CheckInternet() ? 1 : 0;
        StatisticController.SendEvent(std::move(event));
        // 60000 / 1000 gives 60 seconds. The first event goes out before any wait, and the
        // activity time is updated after each one.
        co_await engine::DelayUnscaled(SendSessionDelay / 1000.0f);
        StatisticDataAccess.UpdateLastActivityTime();
    }
}

}  // namespace moraine
