/*
 * Holds the ad unit ids for two networks along with frame rate and loading times, as a record that
 * is filled from configuration. The accessors give callers an id without naming the field behind
 * it.
 */
#pragma once

#include "Velkit/Variables/DBVariable.h"

#include <string>

namespace velkit {

/// Settings of the application as a whole.
struct AppConfig {
    std::string RewardedAdUnitIdAndroid;
    std::string RewardedAdUnitIdIos;
    std::string InterstitialAdUnitIdAndroid;
    std::string InterstitialAdUnitIdIos;
    std::string BannerAdUnitIdAndroid;
    std::string BannerAdUnitIdIos;

    // The second ad network.
    bool IsBidderActive = false;
    // This network has an application id besides its ad unit ids.
    std::string AppUnitIdAndroidBidder;
    std::string AppUnitIdIosBidder;
    std::string RewardedAdUnitIdAndroidBidder;
    std::string RewardedAdUnitIdIosBidder;
    std::string InterstitialAdUnitIdAndroidBidder;
    std::string InterstitialAdUnitIdIosBidder;
    std::string BannerAdUnitIdAndroidBidder;
    std::string BannerAdUnitIdIosBidder;

    int AppTargetFrameRate = 60;
    // A saved variable under its own key and not part of the record below, so reading the
    // configuration doesn't set it.
    DBString DBAttributionAppID{"AttributionAppID"};
    float AppLoadingTime = 0.0f;
    /// The longest that the loading screen waits for the outside services, in seconds.
    float AppLoadingTimeOut = 0.0f;

    // These accessors return references into this object, so a result is valid no longer than the
    // configuration itself, and it changes if the field is assigned again.
    const std::string& InterstitialAdUnit() const { return InterstitialAdUnitIdAndroid; }
    const std::string& RewardedAdUnit() const { return RewardedAdUnitIdAndroid; }
    const std::string& BannerAdUnit() const { return BannerAdUnitIdAndroid; }
    const std::string& AppUnitIDBidder() const { return AppUnitIdAndroidBidder; }
    const std::string& InterstitialAdUnitBidder() const { return InterstitialAdUnitIdAndroidBidder; }
    const std::string& RewardedAdUnitBidder() const { return RewardedAdUnitIdAndroidBidder; }
    const std::string& BannerAdUnitBidder() const { return BannerAdUnitIdAndroidBidder; }

    // The list decides which members belong to the record. A setting added above must be named
    // here too, or it keeps its default whatever the configuration says.
    RECORD_FIELDS(RewardedAdUnitIdAndroid, RewardedAdUnitIdIos, InterstitialAdUnitIdAndroid, InterstitialAdUnitIdIos,
                  BannerAdUnitIdAndroid, BannerAdUnitIdIos, IsBidderActive, AppUnitIdAndroidBidder, AppUnitIdIosBidder,
                  RewardedAdUnitIdAndroidBidder, RewardedAdUnitIdIosBidder, InterstitialAdUnitIdAndroidBidder,
                  InterstitialAdUnitIdIosBidder, BannerAdUnitIdAndroidBidder, BannerAdUnitIdIosBidder,
                  AppTargetFrameRate, AppLoadingTime, AppLoadingTimeOut);
};

} // namespace velkit
