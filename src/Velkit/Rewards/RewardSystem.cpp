/*
 * Hands each reward to the system that keeps its kind, then logs the grant unless its source is
 * `none`. The looks of the rewards are loaded from the config on construction, and Initialize
 * indexes them by type for `GetRewardData`. Granting does not use that index.
 */
#include "Velkit/Rewards/RewardSystem.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Profile/IProfileSystem.h"

namespace velkit {
namespace {

constexpr auto NoItem = "none";

struct RewardSystemConfig {
    std::vector<RewardViewDataObject> RewardsData;

    RECORD_FIELDS(RewardsData);
};

/// The member of another enum that has the reward's name.
template <class Enum> Enum Namesake(RewardType type) {
    // Matches by spelling, so a kind routed through here must have a member of the same name in
    // the other enum. Renaming it on one side alone breaks the grant.
    return ParseEnum<Enum>(NameOf(type)).value();
}

/// Answers the name under which analytics know what was granted.
std::string Grant(const GameReward& reward) {
    using enum RewardType;
    const RewardType type = reward.RewardType;
    const int amount = TruncateToInt(reward.Amount);
    // While the level system reports no timer, the two time items are not granted at all, and the
    // answer is "none".
    if ((type == TimeFreeze || type == ExtraTime) && Systems().LevelSystem().IsNoTimer()) {
        return NoItem;
    }

    switch (type) {
    case Lives:
        // Minutes become seconds after the cut to whole minutes: 30.9 gives 30, then 1800.
        Systems().LivesSystem().ActivateInfiniteLives(TruncateToInt(amount * 60.0));
        break;
    case NoAds:
        Systems().AdSystem().RemoveAdsPurchased();
        // Analytics get this name instead of the enum's `NoAds`. The amount plays no part in the
        // grant.
        return "RemoveAds";
    case IncreaseTotalLives:
        Systems().LivesSystem().IncreaseMaxLives(amount);
        break;
    case Coin:
        Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, amount, reward.GameItemSource);
        break;
    case TimeFreeze:
    case Punch:
    case Magnet:
    case Hint:
    case Eraser:
    case Wand:
        Systems().BoostersSystem().AddInInventory(Namesake<BoosterType>(type), amount, reward.GameItemSource);
        break;
    case ExtraTime:
    case Rocket:
        Systems().PreLevelPowerupsSystem().AddInventory(Namesake<PowerupTypes>(type), amount, reward.GameItemSource);
        break;
    case Avatar:
    case Frame:
    case Badge:
        // The item is picked by `ItemId`, and the amount is ignored.
        Systems().IProfileSystem().ClaimProfileAsset(Namesake<ProfileAssetCategory>(type), reward.ItemId);
        return NoItem;
    default:
        // Kinds without a case, such as `Stars` or `Cash`, end here: nothing is granted and only a
        // warning is left.
        Log::Warning("Unhandled reward type: {}", NameOf(type));
        return NoItem;
    }
    return NameOf(type);
}

} // namespace

RewardSystem::RewardSystem() : _rewardsData(LoadConfig<RewardSystemConfig>("RewardSystem").RewardsData) {}

void RewardSystem::Initialize() {
    for (const RewardViewDataObject& data : _rewardsData) {
        // Points into `_rewardsData`. If two entries share a type, the later one wins.
        _rewardsDataDictionary[data.RewardType] = &data;
    }
}

void RewardSystem::GiveRewards(const std::vector<GameReward>& rewards, RewardSourceType rewardSourceType) {
    for (const GameReward& reward : rewards) {
        GiveReward(reward, rewardSourceType);
    }
}

void RewardSystem::GiveReward(const GameReward& reward, RewardSourceType rewardSourceType) {
    // The grant comes first, because its answer is the item name to be logged.
    const std::string item = Grant(reward);
    if (rewardSourceType != RewardSourceType::none) {
        Systems().AnalyticsSystem().LogItemCollected(NameOf(rewardSourceType), item, TruncateToInt(reward.Amount));
    }
}

const RewardViewDataObject& RewardSystem::GetRewardData(RewardType rewardType) const {
    const auto found = _rewardsDataDictionary.find(rewardType);
    // Also the outcome for every kind as long as Initialize has not run.
    if (found == _rewardsDataDictionary.end()) {
        throw ArgumentError(fmt::format("The reward {} has no view data", NameOf(rewardType)));
    }
    return *found->second;
}

void RewardSystem::ResetMaxLives() {
    Systems().LivesSystem().ResetMaxLives();
}

} // namespace velkit
