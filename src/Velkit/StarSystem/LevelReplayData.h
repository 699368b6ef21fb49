#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/CustomLevelData.h"

namespace velkit {

/// The ways in which a level may be played again, and the perks that come with each.
struct LevelReplayData {
    bool CanReplay = false;
    bool CanReplayForFree = false;
    bool CanReplayOnCoins = false;
    bool CanReplayOnRv = false;
    bool CanReplayOnLife = false;
    bool CanGivePerk = false;
    int ReplayCostOnCoins = 0;
    int PerkCountForFree = 0;
    int PerkCountOnRv = 0;
    int PerkCountOnCoins = 0;
    int PerkCountOnLife = 0;

    /// 0 unless perks are given.
    int PerkCount(LevelReplayType replayType) const;

    RECORD_FIELDS(CanReplay, CanReplayForFree, CanReplayOnCoins, CanReplayOnRv, CanReplayOnLife, CanGivePerk,
                  ReplayCostOnCoins, PerkCountForFree, PerkCountOnRv, PerkCountOnCoins, PerkCountOnLife);
};

} // namespace velkit
