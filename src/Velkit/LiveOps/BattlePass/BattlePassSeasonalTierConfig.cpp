/*
 * Loads one month's tier table, refuses it if its targets do not climb, and fills in what is not
 * read from the asset: the month, the tier numbers and the source of both rewards.
 */
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalTierConfig.h"

namespace velkit {

BattlePassSeasonalTierConfig BattlePassSeasonalTierConfig::Load(velkit::Month month) {
    const std::string name = "BattlePass/" + NameOf(month);
    auto table = LoadConfig<BattlePassSeasonalTierConfig>(name);
    table.Month = month;

    auto& tiers = table.TiersData;
    // Finds the first neighbours that do not strictly rise, so 0, 10, 10 is refused at its equal
    // pair.
    const bool rises = std::ranges::adjacent_find(tiers, std::greater_equal(), &TierData::Target) == tiers.end();
    if (tiers.empty() || tiers.front().Target != 0 || !rises) {
        throw AssetError(fmt::format("config/{}.json needs targets that rise from 0", name));
    }

    int id = 0;
    for (TierData& tier : tiers) {
        tier.ID = id++;
        tier.FreeReward.RewardData.GameItemSource = GameItemSource::BattlePass;
        tier.PremiumReward.RewardData.GameItemSource = GameItemSource::BattlePass;
    }
    return table;
}

} // namespace velkit
