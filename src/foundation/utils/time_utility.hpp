#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace moraine {

namespace TimeUtility {

inline constexpr int HoursInDay = 24;
inline constexpr int MinutesInHour = 60;
inline constexpr int SecondsInMinute = 60;
inline constexpr int MillisecondsInSecond = 1000;
inline constexpr std::int64_t MillisecondsInMinute = 60'000;
inline constexpr std::int64_t MillisecondsInHour = 3'600'000;
inline constexpr std::int64_t MillisecondsInDay = 86'400'000;
inline constexpr std::int64_t SecondsInHour = 3600;
inline constexpr std::int64_t SecondsInDay = 86'400;
inline constexpr int MinutesInDay = 1440;
inline constexpr std::string_view TimerDelimiter = ":";

constexpr std::int64_t ConvertMinutesToMilliseconds(std::int64_t minutes) {
    return minutes * MillisecondsInMinute;
}
constexpr float ConvertMillisecondsToHours(std::int64_t milliseconds) {
    return static_cast<float>(milliseconds) / MillisecondsInMinute / MinutesInHour;
}
constexpr std::int64_t ConvertMinutesToSeconds(int minutes) {
    return std::int64_t{minutes} * SecondsInMinute;
}
constexpr std::int64_t ConvertMillisecondsToMinutes(std::int64_t milliseconds) {
    return milliseconds / MillisecondsInMinute;
}
constexpr int FormatMillisecondsToHours(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / MillisecondsInHour);
}

// "25:02:03": the hours do not wrap.
std::string FormatMillisecondsToHoursMinSec(std::int64_t milliseconds);
// "2027.01.15 08:00" in local time. Despite the name it takes seconds.
std::string FormatMillisecondsToDayTime(std::int64_t seconds);
int GetUnixTimeSeconds();
// Despite the name, the seconds since the start of that day.
std::int64_t GetTotalMilliseconds(const std::tm& dateTime);
// Days since 1970, each beginning at `atHour` UTC.
int GetCurrentDay(std::int64_t userTime, int atHour);

}  // namespace TimeUtility

}  // namespace moraine
