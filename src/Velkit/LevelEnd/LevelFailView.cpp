/*
 * Runs the popup for a lost level, whose two ways out both pass an interstitial ad. A retry needs
 * a life and waits for the ad's callback, while going home does not wait.
 */
#include "Velkit/LevelEnd/LevelFailView.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"

namespace velkit {

void LevelFailView::Show(const std::any& model) {
    LevelEndView::Show(model);
    const bool isInfinite = Systems().LivesSystem().IsInfiniteLivesActive();
    _viewRefs.InfiniteLivesObject->SetActive(isInfinite);
    _viewRefs.LimitedLivesObject->SetActive(!isInfinite);
    _viewRefs.LivesPanel->Show(*this);
}

void LevelFailView::Hide() {
    LevelEndView::Hide();
    _viewRefs.LivesPanel->Hide();
}

void LevelFailView::NextButtonClicked() {
    // With no life to spend, the lives popup opens and this view stays, so the player can try
    // again from here.
    if (!Systems().LivesSystem().CanReplayOnLevelFail()) {
        _viewRefs.LivesPanel->ShowLivesPopup();
        return;
    }
    // The flag is ignored, so the game restarts whether or not an ad was shown.
    const auto restart = [this](bool /*wasShown*/) {
        Close();
        Systems().GameSystem().RestartGame();
    };
    // The callback is bound to `WhileShown()`, so it is tied to this showing of the popup.
    Systems().AdSystem().ShowInterstitialAd(
        {.CallBack = Bind(WhileShown(), restart), .InterstitialPlacement = InterstitialPlacement::LevelRestart});
}

void LevelFailView::HomeButtonClicked() {
    Systems().AdSystem().ShowInterstitialAd({.InterstitialPlacement = InterstitialPlacement::LevelFail});
    // The base calls the virtual `LoadHomeView`, which lands in the override below: first the
    // popup closes, then the home view loads.
    LevelEndView::HomeButtonClicked();
}

void LevelFailView::LoadHomeView() {
    LevelEndView::LoadHomeView();
    Systems().GameSystem().LoadHomeView(LoadHomeContextType::LevelFail);
}

} // namespace velkit
