/*
 * Carries the mediation key and ad unit ids as one record, which the ads settings embed. The
 * runtime reads the ids through the accessors rather than the fields.
 */
#pragma once

#include "publisher/core/ITovoModule.h"
#include "publisher/core/ITovoSettingsProvider.h"

namespace publisher {

/// The mediation SDK's key, and the ad unit of each format.
struct TovoMediationSettings : ITovoSettingsInfo {
    // The field names are also the names in the config, so renaming one means changing the config
    // with it.
    std::string sdkKey;
    std::string rewardedAdUnitIdAndroid;
    std::string rewardedAdUnitIdIos;
    std::string interstitialAdUnitIdAndroid;
    std::string interstitialAdUnitIdIos;
    std::string bannerAdUnitIdAndroid;
    std::string bannerAdUnitIdIos;
    std::string appOpenAdUnitIdAndroid;
    std::string appOpenAdUnitIdIos;
    std::string crossPromoAdUnitIdAndroid;
    std::string crossPromoAdUnitIdIos;

    // The accessors return the Android ids by reference, valid only as long as this record lives.
    const std::string& InterstitialAdUnit() const { return interstitialAdUnitIdAndroid; }
    const std::string& AppOpenAdUnit() const { return appOpenAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return rewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return bannerAdUnitIdAndroid; }
    const std::string& CrossPromoAdUnit() const { return crossPromoAdUnitIdAndroid; }

    // A new field has to be added here too, or it is not read.
    RECORD_FIELDS(sdkKey, rewardedAdUnitIdAndroid, rewardedAdUnitIdIos, interstitialAdUnitIdAndroid,
                  interstitialAdUnitIdIos, bannerAdUnitIdAndroid, bannerAdUnitIdIos, appOpenAdUnitIdAndroid,
                  appOpenAdUnitIdIos, crossPromoAdUnitIdAndroid, crossPromoAdUnitIdIos);
};

} // namespace publisher
