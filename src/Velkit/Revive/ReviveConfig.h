#pragma once

#include "Velkit/Currency/CurrencyType.h"
#include "Velkit/Kit.h"
#include "Velkit/Remote/BaseRemoteData.h"
#include "Velkit/Revive/ReviveType.h"

#include <vector>

namespace velkit {

/// The record of the topic "Revive_Configs". Rewards are stars, moves or seconds, as the level mode counts.
struct ReviveRemoteData : BaseRemoteData {
    /// Whether a rewarded ad can revive at all.
    bool IsRVDriven = false;
    bool IsHoldToSeeBoardEnabled = false;
    /// What the star and moves modes give, however the revive was paid for.
    int ReviveReward = 0;
    int ReviveRewardOnCoins = 0;
    /// What a revive paid by an ad gives; a free revive gives the same.
    int ReviveRewardOnRv = 0;
    /// How many revives are free, counted over the player's whole lifetime.
    int NumberOfFreeRevives = 0;
    /// Up to this level number every revive is free.
    int FreeRevivesTillLevel = 0;
    int RevivesPerLevelOnRv = 0;
    /// The price of the first, second, ... revive of one attempt; the last repeats.
    std::vector<int> Cost;

    void Validate() const { Require(!Cost.empty(), "Cost is empty"); }

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, IsRVDriven, IsHoldToSeeBoardEnabled, ReviveReward, ReviveRewardOnCoins,
                            ReviveRewardOnRv, NumberOfFreeRevives, FreeRevivesTillLevel, RevivesPerLevelOnRv, Cost);
};

/// The rewards of one type of revive, in place of the general ones.
struct ReviveReward {
    velkit::ReviveType ReviveType = velkit::ReviveType::OutOfTime;
    int RewardOnCoins = 0;
    int RewardOnRv = 0;

    RECORD_FIELDS(ReviveType, RewardOnCoins, RewardOnRv);
};

struct ReviveConfig {
    velkit::CurrencyType CurrencyType = velkit::CurrencyType::Coin;
    std::vector<ReviveReward> ReviveRewards;
    ReviveRemoteData Settings;

    RECORD_FIELDS(CurrencyType, ReviveRewards, Settings);
};

} // namespace velkit
