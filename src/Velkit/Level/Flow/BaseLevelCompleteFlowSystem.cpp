/*
 * Runs what follows a win: the celebration if there is one, an interstitial or a pause, then the
 * level-complete screen or, for the first levels, the next level at once. InitiateFlow starts this
 * chain, and ProceedToNext and ReturnHome lead on from the screen. One remote switch places the
 * interstitial either before the screen or on the way out, and the methods test it so that a win
 * does not ask for both.
 */
#include "Velkit/Level/Flow/BaseLevelCompleteFlowSystem.h"

#include "Velkit/Ads/AdData.h"
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Configurations/ViewConfig.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/Flow/LevelCompleteCelebrationViewData.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <utility>

namespace velkit {

namespace {

bool IsAdBeforeScreen() {
    return Configs::RemoteAppConfigs().ActiveConfig().CanShowInterBeforeLevelCompleteView;
}

/// The first levels follow each other with nothing between.
bool SkipsScreens() {
    const ILevelSystem& levels = Systems().LevelSystem();
    // The active record already describes the level that the win leads to. With a limit of 3, a
    // win that leads to index 2 skips the screens and one that leads to index 3 shows them.
    return levels.ActiveLevelInfo().LevelId < levels.LevelsToSkipLevelComplete();
}

void ShowInterstitialAd(InterstitialPlacement placement, std::function<void(bool)> callback) {
    Systems().AdSystem().ShowInterstitialAd({.CallBack = std::move(callback), .InterstitialPlacement = placement});
}

void LoadNextLevel() {
    Systems().UISystem().HideView(Views::LevelComplete);
    Systems().GameSystem().LoadGame();
}

} // namespace

void BaseLevelCompleteFlowSystem::PreInitiateFlow() {
    Systems().LiveOpsSystem().UpdateProgressAtRisk(ProgressAtRisk());
}

void BaseLevelCompleteFlowSystem::InitiateFlow() {
    const ILevelSystem& levels = Systems().LevelSystem();
    if (levels.CanShowLevelCompleteCelebrationView() && !SkipsScreens()) {
        Systems().UISystem().ShowView(
            {Views::LevelCompleteCelebrationView,
             LevelCompleteCelebrationViewData{Bind(_run, [this] { PostLevelCompleteFlow(); })}});
    } else {
        PostLevelCompleteFlow();
    }
    // Settled at the win and kept for ProceedToNext, which runs later.
    _canForceTakeHome =
        levels.IsForceTakeHomeLevel() || Systems().LiveOpsSystem().CanShowLiveOpsProgressOnLevelComplete();
}

void BaseLevelCompleteFlowSystem::ProceedToNext() {
    if (_canForceTakeHome) {
        ReturnHome();
    } else if (IsAdBeforeScreen()) {
        LoadNextLevel();
    } else {
        // The next level loads from the ad's callback, whatever its result, so a refused ad does
        // not stop the player.
        ShowInterstitialAd(InterstitialPlacement::LevelStart, Bind(_run, [](bool) { LoadNextLevel(); }));
    }
}

void BaseLevelCompleteFlowSystem::ReturnHome() {
    if (!IsAdBeforeScreen()) {
        // No callback is given: the way home does not wait for the ad's answer, unlike the way to
        // the next level.
        ShowInterstitialAd(InterstitialPlacement::LevelComplete, {});
    }
    Systems().UISystem().HideView(Views::LevelComplete);
    Systems().GameSystem().LoadHomeView(LoadHomeContextType::LevelComplete);
}

int BaseLevelCompleteFlowSystem::ProgressBasedOnDifficulty() const {
    // Reads the last level, because the active record has already moved on to the next one.
    return _configs.GetProgress(Systems().LevelSystem().LastLevelInfo().Difficulty);
}

void BaseLevelCompleteFlowSystem::LevelCompleteSuccess(int points) {
    Systems().StreakSystem().IncrementProgress();
    // Live ops hear of a win twice, once without a number and once with the points.
    Systems().LiveOpsSystem().IncrementProgress();
    Systems().LiveOpsSystem().IncrementProgress(points);
}

void BaseLevelCompleteFlowSystem::PostLevelCompleteFlow() {
    if (IsAdBeforeScreen()) {
        // A refused ad answers at once, while later modules have yet to hear of the win.
        ShowInterstitialAd(InterstitialPlacement::LevelComplete, Bind(_run, [this](bool) { ShowScreenAfter(0.0f); }));
    } else if (Systems().LevelSystem().CanShowLevelCompleteCelebrationView()) {
        // The celebration has already filled the time, so no further pause is added.
        ShowScreenAfter(0.0f);
    } else {
        // The configured pause applies only when neither an ad nor a celebration is set to come
        // first.
        ShowScreenAfter(Configs::ViewConfigs().LevelCompleteViewDelay);
    }
}

void BaseLevelCompleteFlowSystem::ShowScreenAfter(float seconds) {
    tween::DelayedCall(_run, seconds, [] {
        // Tested when the delay ends, not when it is set, so it goes by the active level of that
        // moment.
        if (SkipsScreens()) {
            Systems().GameSystem().LoadGame();
        } else {
            Systems().UISystem().ShowView({Views::LevelComplete});
        }
    });
}

void LevelCompleteFlowSystem::InitiateFlow() {
    // The base goes first, so whether to go home is settled before this win's progress is
    // credited.
    BaseLevelCompleteFlowSystem::InitiateFlow();
    LevelCompleteSuccess(ProgressBasedOnDifficulty());
}

} // namespace velkit
