/*
 * Picks the perk count by how a replay is paid for; CanGivePerk overrides all counts, and a type
 * without its own case gets the free count.
 */
#include "Velkit/StarSystem/LevelReplayData.h"

namespace velkit {

int LevelReplayData::PerkCount(LevelReplayType replayType) const {
    if (!CanGivePerk) {
        return 0;
    }
    switch (replayType) {
    case LevelReplayType::Rv:
        return PerkCountOnRv;
    case LevelReplayType::Coin:
        return PerkCountOnCoins;
    case LevelReplayType::Life:
        return PerkCountOnLife;
    default:
        return PerkCountForFree;
    }
}

} // namespace velkit
