#pragma once

#include "Velkit/Kit.h"

#include <vector>

namespace velkit {

/// The ad rules of one class of players. Delays are in seconds; the last entry of a list repeats.
struct AdConfigs {
    bool CanShowInterstitialAds = false;
    bool CanShowInterstitialOnHomeButton = false;
    bool CanShowInterstitialOnPlayButton = false;
    bool CanShowInterstitialOnLevelRestart = false;
    bool CanShowInterstitialInFirstSession = false;
    bool CanShowInterstitialOnLevelComplete = false;
    bool CanShowInterBeforeLevelCompleteView = false;
    /// Whether the first win of a run may bring an interstitial.
    bool CanShowInterOnFirstLC = false;
    bool CanShowInterstitialOnLevelFail = false;
    /// Whether the first loss of a run may bring an interstitial.
    bool CanShowInterOnFirstLF = false;
    /// Lifts the two first-time refusals for players past InterExperienceSessionLimit sessions.
    bool IsInterExperienceLimited = false;
    int InterExperienceSessionLimit = 0;
    bool CanShowAdConsentViewBeforeInter = false;
    bool CanShowAdBreakViewBeforeInter = false;
    int InterstitialUnlockingLevel = 0;
    std::vector<int> InterstitialAdDelays;
    int FirstInterstitialAdDelay = 0;
    float InterstitialReloadTimeOnFail = 0.0f;

    bool CanShowBannerAd = false;
    int BannerUnlockingLevel = 0;
    bool CanShowCloseButtonOnBanner = false;

    bool CanShowInGameInterstitialAds = false;
    int InGameInterstitialUnlockingLevel = 0;
    std::vector<int> InGameInterstitialAdsDelay;
    float InGameInterstitialAdsLoadingTime = 0.0f;

    float RvReloadTimeOnFail = 0.0f;

    RECORD_FIELDS(CanShowInterstitialAds, CanShowInterstitialOnHomeButton, CanShowInterstitialOnPlayButton,
                  CanShowInterstitialOnLevelRestart, CanShowInterstitialInFirstSession,
                  CanShowInterstitialOnLevelComplete, CanShowInterBeforeLevelCompleteView, CanShowInterOnFirstLC,
                  CanShowInterstitialOnLevelFail, CanShowInterOnFirstLF, IsInterExperienceLimited,
                  InterExperienceSessionLimit, CanShowAdConsentViewBeforeInter, CanShowAdBreakViewBeforeInter,
                  InterstitialUnlockingLevel, InterstitialAdDelays, FirstInterstitialAdDelay,
                  InterstitialReloadTimeOnFail, CanShowBannerAd, BannerUnlockingLevel, CanShowCloseButtonOnBanner,
                  CanShowInGameInterstitialAds, InGameInterstitialUnlockingLevel, InGameInterstitialAdsDelay,
                  InGameInterstitialAdsLoadingTime, RvReloadTimeOnFail);
};

} // namespace velkit
