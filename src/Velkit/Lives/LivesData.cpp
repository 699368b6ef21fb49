#include "Velkit/Lives/LivesData.h"

namespace velkit {

void LivesRemoteData::Validate() const {
    Require(DefaultMaxLives > 0, "DefaultMaxLives is below 1");
    Require(LivesResetIntervalMinutes > 0, "LivesResetIntervalMinutes is below 1");
}

} // namespace velkit
