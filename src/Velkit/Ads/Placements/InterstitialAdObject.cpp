/*
 * Takes a request for an interstitial from its first check to its callback. A request that is
 * accepted either runs at once or waits in the popups queue, and a waiting one has its timing
 * checked again when its turn comes. Running it may open a screen first, and that screen's
 * callback leads on to the network's ad. The outcome then frees the object for the next request,
 * updates the pacing if the ad was shown, moves the queue on and answers the requester, in that
 * order.
 */
#include "Velkit/Ads/Placements/InterstitialAdObject.h"

#include "Velkit/Ads/Views/AdScreenModels.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {
namespace {

using enum InterstitialPlacement;

// A placement without a switch of its own is allowed.
bool IsSwitchedOn(InterstitialPlacement placement, const AdConfigs& rules) {
    switch (placement) {
    case Home:
        return rules.CanShowInterstitialOnHomeButton;
    case LevelStart:
        return rules.CanShowInterstitialOnPlayButton;
    case LevelComplete:
        return rules.CanShowInterstitialOnLevelComplete;
    case LevelFail:
        return rules.CanShowInterstitialOnLevelFail;
    case LevelRestart:
        return rules.CanShowInterstitialOnLevelRestart;
    default:
        return true;
    }
}

// Asked only when a screen comes before the ad, since without one no request is queued. Level
// complete skips the queue only when its ad is set to come before the level complete view.
bool OpensAtOnce(InterstitialPlacement placement, const AdConfigs& rules) {
    return placement == LevelStart || placement == LevelRestart ||
           (placement == LevelComplete && rules.CanShowInterBeforeLevelCompleteView);
}

int SessionCount() {
    return Systems().UserJourneySystem().GetLifeTimeJourneyData().session_count;
}

/// The pre-ad screen is chosen again as the entry's turn comes: the queue knows the entry by the screen it was
/// queued with.
Action MoveQueueOn(Views queuedAs) {
    return [queuedAs] { Systems().PopupSystem().ExecutePopupsQueue(queuedAs); };
}

} // namespace

void InterstitialAdObject::Initialize(IAdNetwork& network) {
    BaseAdsObject::Initialize(network);
    // The first ad's delay counts from here, so a new session does not open with an ad unless the
    // request forces it.
    RestartCooldown();
    _intersDelayIndex = 0;
    _isFirstInterOfSession = true;
    _isFirstLevelCompleted = false;
    _isFirstLevelFailed = false;
    _isRunning = false;
    _queued.reset();

    // The first ad may have loaded before the game began to listen.
    const auto format = platform::AdFormat::Interstitial;
    _isAdLoaded = platform::Service<platform::IAdMediation>().IsReady(format);
    EventsOf(format).Loaded.Subscribe(*this, [this](const platform::AdInfo&) { _isAdLoaded = true; });
}

bool InterstitialAdObject::ShowAd(const AdData& data) {
    if (!Accepts(data)) {
        Invoke(data.CallBack, false);
        return false;
    }
    const std::optional<Views> screen = ChooseScreen();
    if (screen && !OpensAtOnce(data.InterstitialPlacement, Rules())) {
        Enqueue(data, *screen);
    } else {
        Run(data, {});
    }
    return true;
}

// The order matters, because the first outcome rule changes state. A first loss uses up its
// sparing only if its placement is switched on, and it does so even when the cooldown would have
// refused the ad anyway.
bool InterstitialAdObject::Accepts(const AdData& data) {
    const AdConfigs& rules = Rules();
    return rules.CanShowInterstitialAds && (SessionCount() > 1 || rules.CanShowInterstitialInFirstSession) &&
           IsSwitchedOn(data.InterstitialPlacement, rules) && PassesFirstOutcomeRule(data.InterstitialPlacement) &&
           MayShowNow(data);
}

/// A run's first win and first loss may be spared. Sparing one also restarts the cooldown.
bool InterstitialAdObject::PassesFirstOutcomeRule(InterstitialPlacement placement) {
    const AdConfigs& rules = Rules();
    // With a limit of 3, session 3 may still spare an outcome, while session 4 spares none and
    // leaves both flags alone.
    if (rules.IsInterExperienceLimited && SessionCount() > rules.InterExperienceSessionLimit) {
        return true;
    }
    // The exchange returns the old flag and sets it. The first loss reads false and is spared, the
    // second reads true and is not. It stands last in each condition, so that another placement,
    // or a rule that allows the first ad, leaves the flag untouched.
    const bool isSpared =
        (placement == LevelFail && !rules.CanShowInterOnFirstLF && !std::exchange(_isFirstLevelFailed, true)) ||
        (placement == LevelComplete && !rules.CanShowInterOnFirstLC && !std::exchange(_isFirstLevelCompleted, true));
    if (isSpared) {
        RestartCooldown();
    }
    return !isSpared;
}

// ForceShow lifts the cooldown and nothing else. The level gate, the loaded ad, the running
// request and the removal of ads still count.
bool InterstitialAdObject::MayShowNow(const AdData& data) const {
    const int cooldownSeconds = _isFirstInterOfSession ? Rules().FirstInterstitialAdDelay
                                                       : DelayAt(Rules().InterstitialAdDelays, _intersDelayIndex);
    const bool hasCooledDown = data.ForceShow || SecondsSince(_lastDisplayInterstitialTime) >= cooldownSeconds;
    return hasCooledDown && CanShowAd() && _isAdLoaded && !_isRunning && !AreAdsRemoved();
}

std::optional<Views> InterstitialAdObject::ChooseScreen() const {
    // The flag is set once an ad has been shown, so after a failed ad the consent screen comes
    // again.
    if (!_dbIsInterShownForFirstTime.GetValue() && Rules().CanShowAdConsentViewBeforeInter) {
        return Views::AdConsentFullScreenView;
    }
    return Rules().CanShowAdBreakViewBeforeInter ? std::optional(Views::AdBreakView) : std::nullopt;
}

/// The newer request takes the place of one that still waits.
void InterstitialAdObject::Enqueue(const AdData& data, Views screen) {
    // The new request is stored and queued before the old one is called back, so a callback that
    // asks for another ad finds the state complete.
    const std::optional<AdData> replaced = std::exchange(_queued, data);
    Systems().PopupSystem().AddPopups({PopupEntry{Bind(*this, [this, screen] { RunQueued(screen); }), screen}});
    if (replaced) {
        Invoke(replaced->CallBack, false);
    }
}

void InterstitialAdObject::RunQueued(Views queuedAs) {
    // Taking the request out leaves nothing for an entry that comes up later, and such an entry
    // just moves the queue on.
    const std::optional<AdData> data = std::exchange(_queued, std::nullopt);
    // While it waited, another ad may have been shown, or ads removed.
    if (data && MayShowNow(*data)) {
        Run(*data, MoveQueueOn(queuedAs));
        return;
    }
    MoveQueueOn(queuedAs)();
    if (data) {
        Invoke(data->CallBack, false);
    }
}

void InterstitialAdObject::Run(const AdData& data, Action continuation) {
    // Set before the screen opens, so that a request made while it is up is refused.
    _isRunning = true;
    const Action show = Bind(*this, [this, data, continuation] { ShowAdCallBack(data, continuation); });
    const std::optional<Views> screen = ChooseScreen();
    if (screen == Views::AdConsentFullScreenView) {
        Systems().UISystem().ShowView({*screen, AdConsentFullScreenDataModel{show}});
    } else if (screen) {
        Systems().UISystem().ShowView({*screen, AdBreakFullScreenDataModel{show}});
    } else {
        show();
    }
}

void InterstitialAdObject::ShowAdCallBack(const AdData& data, const Action& continuation) {
    const AdCallback finish = Bind(*this, [this, data, continuation](bool wasShown) {
        // Cleared first, so that the continuation or the callback may ask for the next ad.
        _isRunning = false;
        if (wasShown) {
            CountWatched();
        }
        Guarded([&] { Invoke(continuation); });
        Invoke(data.CallBack, wasShown);
    });
    // Ads may have been removed on the consent screen just before this. A network that returns
    // false must not call finish itself, or the requester would be answered twice.
    if (AreAdsRemoved() || !Network().ShowInterstitial(NameOf(data.InterstitialPlacement), finish)) {
        finish(false);
    }
}

void InterstitialAdObject::CountWatched() {
    RestartCooldown();
    _dbIntersWatchedCount.SetValue(_dbIntersWatchedCount.GetValue() + 1);
    Systems().FullScreenOffersFlowSystem().ShowInterstetialAd(_dbIntersWatchedCount.GetValue());
    // The first ad of a session leaves the index at 0. With delays of 60, 45 and 30, the second ad
    // waits 60 seconds, the third 45, and from the fourth on 30.
    if (!std::exchange(_isFirstInterOfSession, false)) {
        _intersDelayIndex = ClampTo(Rules().InterstitialAdDelays, _intersDelayIndex + 1);
    }
    _dbIsInterShownForFirstTime.SetValue(true);
}

} // namespace velkit
