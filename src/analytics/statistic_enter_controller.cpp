/*
 * Turns focus changes into sessions. Losing focus updates the last in-game time, and regaining it
 * restarts the timer, renews the session key and sends "enter". Quitting updates the in-game time
 * as well.
 */
#include "analytics/statistic_enter_controller.hpp"

#include "analytics/statistic_data_access.hpp"
#include "analytics/statistic_errors_controller.hpp"

namespace moraine {

StatisticEnterController::StatisticEnterController(moraine::StatisticDataAccess& statisticDataAccess,
                                                   IStatisticController& statisticController,
                                                   moraine::StatisticEventsPool& statisticEventsPool,
                                                   StatisticErrorsController& statisticErrorsController)
    : FirstStageStatisticController(statisticDataAccess, statisticController, statisticEventsPool),
      _statisticErrorsController(statisticErrorsController) {}

void StatisticEnterController::OnApplicationFocus(bool hasFocus) {
    try {
        // Losing focus makes the flag true. Regaining it then gives !(true && true) = false, which
        // takes the branch that starts a session.
        _focusLost = !(hasFocus && _focusLost);
        if (_focusLost) {
            StatisticDataAccess.UpdateLastInGameTime();
        } else {
            StartSession();
        }
    } catch (const std::exception& error) {
        _statisticErrorsController.SendErrorEventSync(error.what(), engine::Log::StackText());
    }
}

void StatisticEnterController::OnApplicationQuit() {
    StatisticDataAccess.UpdateLastInGameTime();
}

// The enter event goes last, so that it is built after the timer, key and count have moved on.
void StatisticEnterController::StartSession() {
    StatisticDataAccess.ResetTimer();
    StatisticDataAccess.UpdateSessionKey();
    StatisticDataAccess.IncrementSessionCount();
    SendEnter(IncrementEvent());
}

}  // namespace moraine
