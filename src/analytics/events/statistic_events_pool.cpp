/*
 * Keeps one prototype of each listed event class and a stack of returned events per class. A
 * request is served from the stack first and otherwise by copying the prototype.
 */
#include "analytics/events/statistic_events_pool.hpp"

namespace moraine {

template <class... Events>
void StatisticEventsPool::AddPrototypes() {
    (_eventsDict.emplace(Events().GetEventType(), std::make_unique<Events>()), ...);
}

StatisticEventsPool::StatisticEventsPool() {
    // A class left out of this list has no prototype, so a request for it gives null unless one
    // has been returned before.
    AddPrototypes<StatisticEventActions, StatisticEventCapabilities, StatisticEventEnter, StatisticEventError,
                  StatisticEventInstall, StatisticEventLoading, StatisticEventOnline,
                  StatisticEventRealPurchase, StatisticEventAdjustAttribution, StatisticEventDeleteUser,
                  StatisticEventReward, StatisticEventLog>();
}

void StatisticEventsPool::Return(std::unique_ptr<BaseStatisticEvent> baseEvent) {
    // The event must not be null. Its runtime type picks the stack, which is what makes the
    // static_cast in GetEventByType valid.
    const BaseStatisticEvent& event = *baseEvent;
    _eventsByType[typeid(event)].push_back(std::move(baseEvent));
}

const BaseStatisticEvent* StatisticEventsPool::Get(std::string_view eventType) const {
    const auto found = _eventsDict.find(eventType);
    return found == _eventsDict.end() ? nullptr : found->second.get();
}

std::unique_ptr<BaseStatisticEvent> StatisticEventsPool::TakeFree(std::type_index type) {
    const auto found = _eventsByType.find(type);
    if (found == _eventsByType.end() || found->second.empty()) {
        // Tells GetEventByType to fall back on the prototype.
        return nullptr;
    }
    // The event returned last goes out first.
    auto event = std::move(found->second.back());
    found->second.pop_back();
    return event;
}

}  // namespace moraine
