/*
 * Chooses the text so that a zero part is left out: 45 gives minutes, 120 gives 2 hours, 125 gives
 * 2 hours and 5 minutes.
 */
#include "Velkit/Localization/Durations.h"

namespace velkit {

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
