/*
 * Declares the reports of the rewarded ads and the keys of the data sent with them. The functions
 * that follow an SDK event have the signatures of `FullScreenAdReports`, so that the bridge can
 * store their addresses, while those for a show and a collected reward take a placement instead.
 */
#pragma once

#include "platform/IAdMediation.h"
#include "publisher/analytics/CollectedReward.h"

namespace publisher {

using namespace engine;

/// Reports the rewarded ads to the analytics runtime, each with the player's level in its data.
class TovoRewardedAdAnalyticsWrapper {
public:
    static constexpr const char* SoftCurrencyKey = "current_soft_balance";
    static constexpr const char* UserLevelKey = "player_level";
    static constexpr const char* MissionTypeKey = "mission_type";
    static constexpr const char* MissionNameKey = "mission_name";
    static constexpr const char* LevelNumKey = "level_num";
    static constexpr const char* LimitKey = "limit";
    static constexpr const char* NumKey = "num";
    static constexpr const char* LevelType = "level_type";

    // The ad unit is not used in the report, but the bridge's function pointer type requires the
    // parameter.
    static void RewardVideoLoad(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void RewardVideoLoadFail(const std::string& adUnit, const platform::AdError& errorInfo);
    /// The runtime has no event for the start of a rewarded ad.
    static void RewardVideoStart(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void RewardVideoShowFail(const std::string& adUnit, const platform::AdError& errorInfo,
                                    const platform::AdInfo& adInfo);
    static void RewardVideoClick(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void RewardVideoEnd(const std::string& adUnit, const platform::AdInfo& adInfo);
    // No SDK event leads here. Without this call a show goes unreported, since `RewardVideoStart`
    // sends nothing.
    static void RewardVideoShow(const std::string& placement);
    // Both lists have the same type, so passing them in the wrong order compiles and reports items
    // as currencies.
    static void RewardVideoCollect(const std::string& placement, const std::string& rewardName,
                                   const std::vector<CollectedReward>& rewardItems,
                                   const std::vector<CollectedReward>& virtualCurrencies);
};

} // namespace publisher
