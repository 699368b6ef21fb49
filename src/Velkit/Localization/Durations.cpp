#include "Velkit/Localization/Durations.h"

namespace velkit {

TextData CountdownText(std::int64_t seconds) {
    constexpr std::int64_t Minute = 60;
    constexpr std::int64_t Hour = 60 * Minute;
    constexpr std::int64_t Day = 24 * Hour;
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds >= Day + Hour) {
        return {Key::Common_TimeDaysHours, {seconds / Day, seconds / Hour % 24}};
    }
    if (seconds >= Hour) {
        return {Key::Common_TimeHoursMinutes, {seconds / Hour, seconds / Minute % 60}};
    }
    if (seconds >= Minute) {
        return {Key::Common_TimeMinutesSeconds, {seconds / Minute, seconds % Minute}};
    }
    return {Key::Common_TimeSeconds, {seconds}};
}

TextData MinutesText(int minutes) {
    if (minutes < 60) {
        return {Key::Common_TimeMinutes, {minutes}};
    }
    if (minutes % 60 == 0) {
        return {Key::Common_TimeHours, {minutes / 60}};
    }
    return {Key::Common_TimeHoursAndMinutes, {minutes / 60, minutes % 60}};
}

} // namespace velkit
