#include "Velkit/Localization/Durations.h"

namespace velkit {

TextData CountdownText(int seconds) {
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    constexpr int Day = 24 * Hour;
    seconds = std::max(seconds, 0);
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
