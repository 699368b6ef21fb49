#pragma once

#include "platform/IAdMediation.h"

namespace publisher {

using namespace engine;

/// Reports the interstitials to the analytics runtime, each with the player's level in its data.
class TovoInterstitialAnalyticsWrapper {
public:
    static constexpr const char* SoftCurrencyKey = "current_soft_balance";
    static constexpr const char* UserLevelKey = "player_level";
    static constexpr const char* MissionTypeKey = "mission_type";

    static void InterstitialLoad(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void InterstitialLoadFail(const std::string& adUnit, const platform::AdError& errorInfo);
    /// The runtime has no event for the start of an interstitial.
    static void InterstitialStart(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void InterstitialShowFail(const std::string& adUnit, const platform::AdError& errorInfo,
                                     const platform::AdInfo& adInfo);
    static void InterstitialClick(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void InterstitialEnd(const std::string& adUnit, const platform::AdInfo& adInfo);
    static void InterstitialShow(const std::string& placement);
};

} // namespace publisher
