/*
 * Stamps events with a number, a time and the common user, install and session fields. The caller
 * takes an IncrementalData first; NewEvent hands it to FirstStagePopulate, which reads the other
 * fields from the shared StatisticDataAccess. SendEnterEvent then adds its own fields and passes
 * the event to StatisticController.
 */
#include "analytics/first_stage_statistic_controller.hpp"

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/i_statistic_controller.hpp"
#include "analytics/statistic_data_access.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine {

IncrementalData BaseStatisticFieldController::IncrementEvent() {
    // Braces evaluate from left to right, so the number is taken before the clock is read.
    return {StatisticDataAccess.IncreaseEventIndex(), StatisticDataAccess.GetMillisecondsFromStart()};
}

void FirstStageStatisticController::FirstStagePopulate(FirstCommonFields& event, IncrementalData data) {
    auto& access = StatisticDataAccess;
    event.client_time = access.GetLocalTimeUtc();
    event.client_time_local = access.GetLocalTime();
    event.user_id = access.GetUserId();
    event.device_id = access.GetDeviceId();
    event.install_client_date = access.GetInstallDate();
    event.install_client_time = access.GetInstallTime();
    event.session_key = access.GetSessionKey();
    event.install_version = access.GetInstallVersion();
    event.install_soft_update = access.GetInstallSoftUpdate();
    event.app_version = VersionOrigin::GetIntAppVersion();
    event.soft_update = access.GetSoftUpdateVersion();
    // Comes from the caller's data, as event_index does, so the event keeps the time at which it
    // took its number.
    event.session_duration = data.Time;
    event.session_counter = access.GetSessionCount();
    event.app_id = access.GetAppId();
    event.tsi = access.GetTimeFromInstall();
    event.game_tsi = access.GetInGameTime();
    // Runs after game_tsi is filled, so the event holds the in-game time read before this update.
    access.UpdateLastInGameTime();
    event.day = access.GetLifeTimeInDay(access.GetInstallTime());
    event.event_index = data.Index;
    event.group = access.GetUserGroup();
    event.group_0 = access.GetUserGroupBySlot(0);
    event.group_1 = access.GetUserGroupBySlot(1);
    event.group_2 = access.GetUserGroupBySlot(2);
    event.group_3 = access.GetUserGroupBySlot(3);
    event.group_4 = access.GetUserGroupBySlot(4);
    event.group_5 = access.GetUserGroupBySlot(5);
}

void FirstStageStatisticController::SendEnterEvent(IncrementalData data) {
    auto event = NewEvent<StatisticEventEnter>(data);
    event->enter_number = StatisticDataAccess.GetEnterCount();
    // The same value as session_duration, since both come from data.
    event->loading_duration = data.Time;
    // Gives up ownership, so every field must be filled before this.
    StatisticController.SendEvent(std::move(event));
}

}  // namespace moraine
