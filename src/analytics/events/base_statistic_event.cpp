/*
 * Derives an event's simple class name from its runtime type.
 */
#include "analytics/events/base_statistic_event.hpp"

#include <boost/core/demangle.hpp>

namespace moraine {

std::string BaseStatisticEvent::GetEventType() const {
    const std::string name = boost::core::demangle(typeid(*this).name());
    // For a name without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace moraine
