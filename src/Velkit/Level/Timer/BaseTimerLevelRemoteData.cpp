/*
 * Checks the settings shared by the timer modes, the base ones first and then the multiplier
 * table.
 */
#include "Velkit/Level/Timer/BaseTimerLevelRemoteData.h"

namespace velkit {

void BaseTimerLevelRemoteData::Validate() const {
    BaseLevelRemoteData::Validate();
    // GetTimerMultiplier picks its row with RowForLevel, which needs at least one row.
    Require(!LevelTimeMultiplierData.empty(), "LevelTimeMultiplierData is empty");
    for (const auto& row : LevelTimeMultiplierData) {
        // Zero is refused and 1000 is accepted.
        Require(row.Multiplier > 0.0f && row.Multiplier <= 1000.0f, "a time multiplier is out of range");
    }
}

} // namespace velkit
