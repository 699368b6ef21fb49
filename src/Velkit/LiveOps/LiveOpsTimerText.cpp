#include "Velkit/LiveOps/LiveOpsTimerText.h"

#include "Velkit/Localization/Durations.h"

namespace velkit {

TextData LiveOpsTimerText(std::int64_t remainingSeconds) {
    if (remainingSeconds > 0) {
        return CountdownText(remainingSeconds);
    }
    TextData finished;
    finished.SetData(LocalizedTextKeys::Common_Finished, "Finished");
    return finished;
}

} // namespace velkit
