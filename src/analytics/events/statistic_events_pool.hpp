#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "analytics/events/statistic_events.hpp"
#include "engine/core/type_id.hpp"

namespace moraine {

// Hands out event objects and takes them back. An event keeps the values of its last user.
class StatisticEventsPool {
public:
    StatisticEventsPool();

    // Null for a class without a prototype.
    template <class T>
    std::unique_ptr<T> GetEventByType() {
        if (auto free = TakeFree(typeid(T))) {
            return std::unique_ptr<T>(static_cast<T*>(free.release()));
        }
        const auto* prototype = static_cast<const T*>(Get(engine::TypeName<T>()));
        return prototype ? std::make_unique<T>(*prototype) : nullptr;
    }

    void Return(std::unique_ptr<BaseStatisticEvent> baseEvent);
    // The prototype of the class of that name, or null.
    const BaseStatisticEvent* Get(std::string_view eventType) const;

private:
    template <class... Events>
    void AddPrototypes();
    std::unique_ptr<BaseStatisticEvent> TakeFree(std::type_index type);

    std::map<std::string, std::unique_ptr<BaseStatisticEvent>, std::less<>> _eventsDict;
    std::map<std::type_index, std::vector<std::unique_ptr<BaseStatisticEvent>>> _eventsByType;
};

}  // namespace moraine
