/*
 * Converts between time counts, display text and day numbers with integer division, which drops
 * fractions.
 */
#include "foundation/utils/time_utility.hpp"

#include <fmt/chrono.h>

#include "engine/core/time.hpp"
#include "foundation/utils/checked_numbers.hpp"

namespace moraine {

std::string TimeUtility::FormatMillisecondsToHoursMinSec(std::int64_t milliseconds) {
    // Argument 0 is the delimiter, used twice. 90,123,000 gives 25 hours, 2 minutes and 3 seconds,
    // since only minutes and seconds are reduced by a remainder.
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", TimerDelimiter, milliseconds / MillisecondsInHour,
                       milliseconds / MillisecondsInMinute % MinutesInHour,
                       milliseconds / MillisecondsInSecond % SecondsInMinute);
}

std::string TimeUtility::FormatMillisecondsToDayTime(std::int64_t seconds) {
    return fmt::format("{:%Y.%m.%d %H:%M}", fmt::localtime(static_cast<std::time_t>(seconds)));
}

int TimeUtility::GetUnixTimeSeconds() {
    return Checked::Narrow<int>(engine::Time::UtcMilliseconds() / MillisecondsInSecond);
}

std::int64_t TimeUtility::GetTotalMilliseconds(const std::tm& dateTime) {
    // The date fields play no part: 07:30:15 gives 27015.
    return dateTime.tm_hour * SecondsInHour + dateTime.tm_min * SecondsInMinute + dateTime.tm_sec;
}

int TimeUtility::GetCurrentDay(std::int64_t userTime, int atHour) {
    // Taking the start hour off first moves the day change to that hour: with `atHour` 5, 04:59
    // UTC still belongs to the previous day.
    return Checked::Narrow<int>(Checked::Subtract(userTime, std::int64_t{atHour} * MillisecondsInHour) /
                                MillisecondsInDay);
}

}  // namespace moraine
