#pragma once

#include "Velkit/Rewards/GameReward.h"
#include "Velkit/Utility/Month.h"

namespace velkit {

NAMED_ENUM(RewardAccessType, Regular, Premium);

/// One of the two slots of a tier.
struct BattlePassRewardData {
    velkit::RewardAccessType RewardAccessType = velkit::RewardAccessType::Regular;
    GameReward RewardData;
    /// Of use only while the season runs, so it is lost if it is still unclaimed at the end.
    bool IsSpecialReward = false;

    bool IsEmpty() const { return RewardData.RewardType == RewardType::None; }

    RECORD_FIELDS(RewardData, IsSpecialReward);
};

struct TierData {
    /// The season's points at which it is reached.
    int Target = 0;
    BattlePassRewardData FreeReward;
    BattlePassRewardData PremiumReward{RewardAccessType::Premium};
    int ID = 0;

    RECORD_FIELDS(Target, FreeReward, PremiumReward);
};

/// One month's tier table.
struct BattlePassSeasonalTierConfig {
    /// Reads assets/config/BattlePass/<Month>.json. Throws when the targets do not rise from 0.
    static BattlePassSeasonalTierConfig Load(velkit::Month month);

    /// The index of the last tier.
    int NumberOfTiers() const { return Clamp(TotalNumberOfTiers, 0, static_cast<int>(TiersData.size()) - 1); }

    int TotalNumberOfTiers = 0;
    velkit::Month Month = velkit::Month::January;
    std::vector<TierData> TiersData;

    RECORD_FIELDS(TotalNumberOfTiers, TiersData);
};

} // namespace velkit
