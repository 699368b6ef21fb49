/*
 * Decides whether leaving or restarting a level needs a confirmation, and carries out the choice.
 * HomeClicked and RestartClicked either act at once or open the popup with this object as its
 * handler. The popup's buttons then come back through the OnClick methods, which report to the
 * view by callback and go ahead only when nothing stands in the way.
 */
#include "Velkit/Lives/LifeDeductionSystem.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Warning/WarningSystem.h"

#include <utility>

namespace velkit {

namespace {

void ShowPopup(LifeDeductionContext context) {
    Systems().UISystem().ShowView({Views::LifeDeduction, std::move(context)});
}

void HidePopup() {
    Systems().UISystem().HideView(Views::LifeDeduction);
}

void GoHome() {
    Systems().AnalyticsSystem().LogLevelAbandoned();
    Systems().AdSystem().ShowInterstitialAd({.InterstitialPlacement = InterstitialPlacement::Home});
    // Called straight after the ad is requested, without waiting for its callback, unlike the
    // restart below.
    Systems().GameSystem().LoadHomeView(LoadHomeContextType::HomeClicked);
}

void Restart() {
    Systems().AnalyticsSystem().LogLevelAbandoned();
    Systems().AdSystem().ShowInterstitialAd({
        .CallBack = [](bool) { Systems().GameSystem().RestartGame(); },
        .InterstitialPlacement = InterstitialPlacement::LevelRestart,
    });
}

} // namespace

void LifeDeductionSystem::HomeClicked() {
    if (HasSomethingToLose()) {
        ShowPopup({LifeDeductionReason::Home, "Quit Game", *this, LocalizedTextKeys::LifeDeduction_QuitGameHeading});
    } else {
        GoHome();
    }
}

void LifeDeductionSystem::RestartClicked() {
    if (HasSomethingToLose()) {
        ShowPopup({LifeDeductionReason::Restart, "Restart", *this, LocalizedTextKeys::LifeDeduction_Heading});
    } else {
        // CanPlay needs no check here: no life can be deducted only while infinite lives are
        // active, and those make CanPlay true.
        Restart();
    }
}

void LifeDeductionSystem::OnClickHome(const std::function<void(bool)>& callback) {
    // Read first: the callback shows the warnings, which clears the flag.
    const bool canShowWarnings = Systems().WarningSystem().CanShowWarnings();
    Invoke(callback, canShowWarnings);
    // With warnings to show, the popup stays open. As the flag is cleared by then, the next tap
    // finds none and goes home.
    if (!canShowWarnings) {
        HidePopup();
        GoHome();
    }
}

void LifeDeductionSystem::OnClickResume() {
    HidePopup();
    Systems().LevelSystem().ResumeLevel();
}

void LifeDeductionSystem::OnClickReplay(const std::function<void(bool, bool)>& callback) {
    const bool canShowWarnings = Systems().WarningSystem().CanShowWarnings();
    const bool canPlay = Systems().LivesSystem().CanPlay();
    Invoke(callback, canShowWarnings, canPlay);
    // Without a life the popup also stays open, and the callback lets the view offer more lives.
    if (!canShowWarnings && canPlay) {
        HidePopup();
        Restart();
    }
}

bool LifeDeductionSystem::CanDeductLife() const {
    return Systems().LivesSystem().CanDeductLife();
}

bool LifeDeductionSystem::HasSomethingToLose() const {
    // With infinite lives a warning alone is still enough to ask first.
    return CanDeductLife() || Systems().WarningSystem().CanShowWarnings();
}

} // namespace velkit
