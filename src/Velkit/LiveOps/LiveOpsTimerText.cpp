/*
 * Turns the remaining seconds into a time in days, or into the localised finished text at zero and
 * below.
 */
#include "Velkit/LiveOps/LiveOpsTimerText.h"

#include "Velkit/Utility/Utility.h"

namespace velkit {

TextData LiveOpsTimerText(std::int64_t remainingSeconds) {
    if (remainingSeconds > 0) {
        return Utility::GetTimeInDaysFormat(remainingSeconds);
    }
    TextData finished;
    finished.SetData(LocalizedTextKeys::Common_Finished, "Finished");
    return finished;
}

} // namespace velkit
