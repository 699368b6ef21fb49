#include "Velkit/Lives/LivesData.h"

namespace velkit {

void LivesRemoteData::Validate() const {
    Require(DefaultMaxLives > 0, "DefaultMaxLives is below 1");
    Require(LivesResetIntervalMinutes > 0, "LivesResetIntervalMinutes is below 1");
    // A refill for a negative price would pay the player coins, and take them back from the ledger of coins spent.
    Require(LivesRefillCost >= 0, "LivesRefillCost is negative");
}

} // namespace velkit
