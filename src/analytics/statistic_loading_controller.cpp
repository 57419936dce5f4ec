/*
 * Draws an event index, fills in the caller's mode and passes ownership of the event to
 * StatisticController.
 */
#include "analytics/statistic_loading_controller.hpp"

#include "analytics/events/statistic_events_pool.hpp"
#include "analytics/i_statistic_controller.hpp"

namespace moraine {

void StatisticLoadingController::SendLoadingEventByMode(std::string mode) {
    auto event = NewEvent<StatisticEventLoading>(IncrementEvent());
    event->mode = std::move(mode);
    StatisticController.SendEvent(std::move(event));
}

}  // namespace moraine
