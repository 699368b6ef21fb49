/*
 * Runs the popup that stands before a level: Show fills it from the streak record, the active
 * level and the theme, then pauses the level, and Hide resumes it. Apart from the streak info, its
 * buttons end it in one of two ways. Play hides the popup, runs the record's OnHidden and places
 * the selected power-ups. Closing hides it, refunds the level start and goes home without placing
 * anything.
 */
#include "Velkit/Powerups/PreLevelPowerUpView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/PreLevelPopup/BasePreLevelPopupThemeConfigs.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

void PreLevelPowerUpView::InitializeButtons() {
    OnTap(_viewRefs.StartButton, [this] { StartLevelButtonClicked(); });
    OnTap(_viewRefs.CloseButton, [this] { CloseButtonClicked(); });
    OnTap(_viewRefs.InfoButton, [] { Systems().UISystem().ShowView({Views::StreakInfoView}); });
    for (const auto& slot : _viewRefs.Powerups) {
        slot->Initialize(PlayButtonImpact);
    }
}

void PreLevelPowerUpView::Show(const std::any& model) {
    _preLevelPowerUpsData = ModelAs<StreakViewModel>(model);
    BasePopUpView::Show(model);
    // The selection of the last showing is dropped here and not in Hide, because
    // StartLevelButtonClicked still reads it after hiding the popup.
    for (const auto& slot : _viewRefs.Powerups) {
        slot->Reset();
    }

    ILevelSystem& levels = Systems().LevelSystem();
    const BaseLevelInfo& level = levels.ActiveLevelInfo();
    const auto& looks = Systems().ThemeSystem().GetCurrentThemeData().Get<BasePreLevelPopupThemeConfigs>();
    _viewRefs.PopupView->SetColor(looks.GetPreLevelDifficultyViewData(level.Difficulty).Color);
    _viewRefs.Heading->SetArgs({levels.ActiveLevelForView()});
    _viewRefs.HardIcon->SetActive(level.Difficulty == LevelDifficultyType::Hard);
    _viewRefs.SuperHardIcon->SetActive(level.Difficulty == LevelDifficultyType::SuperHard);
    _viewRefs.CloseButton->SetActive(!level.IsReplay);

    const StreakViewModel& streak = _preLevelPowerUpsData;
    // The count is capped at the maximum, so 7 wins where 5 are required show as 5 of 5.
    _viewRefs.StreakFillBar->SetProgress(std::min(streak.StreakCount, streak.MaxRequiredWins), streak.MaxRequiredWins);
    // The tier index is shifted by one: index 0 takes streak sprite 1.
    Systems().StreakSystem().GetStreakSprite(streak.StreakTierIndex + 1).SetSprite(*_viewRefs.StreakImage);
    levels.PauseLevel();
}

void PreLevelPowerUpView::Hide() {
    BasePopUpView::Hide();
    Systems().LevelSystem().ResumeLevel();
}

void PreLevelPowerUpView::StartLevelButtonClicked() {
    Systems().UISystem().HideView(Views::PrelevelPowerUps);
    InvokeOnce(_preLevelPowerUpsData.OnHidden);
    for (const auto& slot : _viewRefs.Powerups) {
        if (slot->IsSelected()) {
            // The plain base record is enough here, as placing a rocket or extra time only deducts
            // one from stock.
            BasePowerupProductionData data;
            data.StartPosition = slot->GetNode().Position();
            slot->Powerup().PlacePowerupOnBoard(data);
        }
    }
}

void PreLevelPowerUpView::CloseButtonClicked() {
    Systems().UISystem().HideView(Views::PrelevelPowerUps);
    Systems().LivesSystem().RefundLevelStart();
    Systems().GameSystem().LoadHomeView(LoadHomeContextType::PrelevelBoosters);
}

} // namespace velkit
