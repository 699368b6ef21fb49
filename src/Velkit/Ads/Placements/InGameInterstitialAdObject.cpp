/*
 * Decides when an interstitial may interrupt play, and manages the loading view around it. ShowAd
 * starts no ad: it answers whether one is due and keeps the answer in _isAdShown, by which later
 * events tell this object's ad from other interstitials.
 */
#include "Velkit/Ads/Placements/InGameInterstitialAdObject.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Goal/IGoalSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void InGameInterstitialAdObject::Initialize(IAdNetwork& network) {
    BaseAdsObject::Initialize(network);
    _isAdShown = false;
    ResetTimer();

    // An interstitial from any placement resets the timer, as does a rewarded video when it is
    // hidden.
    const auto resetTimer = [this](const auto&) { ResetTimer(); };
    platform::AdEvents& interstitial = EventsOf(platform::AdFormat::Interstitial);
    interstitial.Displayed.Subscribe(*this, resetTimer);
    EventsOf(platform::AdFormat::Rewarded).Hidden.Subscribe(*this, resetTimer);
    interstitial.DisplayFailed.Subscribe(*this, [this](const auto&, const auto&) {
        if (std::exchange(_isAdShown, false)) {
            Systems().UISystem().HideView(Views::AdLoading);
        }
    });
}

bool InGameInterstitialAdObject::ShowAd(const AdData& /*data*/) {
    _isAdShown = !Systems().GoalSystem().AllGoalsCompleted() && CanShowAd() &&
                 SecondsSince(_lastInGameInterTime) >= DelayAt(Rules().InGameInterstitialAdsDelay, _intersCount);
    return _isAdShown;
}

void InGameInterstitialAdObject::ShowAdsLoadingView() {
    Systems().UISystem().ShowView({Views::AdLoading});
    // With two delays the count goes 0, 1, 1: the first entry serves once and the last one from
    // then on.
    _intersCount = ClampTo(Rules().InGameInterstitialAdsDelay, _intersCount + 1);
}

void InGameInterstitialAdObject::OnInterstitialClosed(bool result) {
    if (!result) {
        Systems().UISystem().HideView(Views::AdLoading);
        return;
    }
    // Clearing the flag as it is read makes a watched ad count once.
    if (std::exchange(_isAdShown, false)) {
        Systems().UserJourneySystem().InterWatched();
        Systems().UISystem().HideView(Views::AdLoading);
    }
    ResetTimer();
}

} // namespace velkit
