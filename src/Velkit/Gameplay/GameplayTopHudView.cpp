/*
 * Runs the top HUD of a level: `Show` writes the level's number and difficulty, and taps go to the
 * panel handler or open the theme popup. The widget of the current level mode is created once in
 * `Initialize` and is then shown, hidden and themed along with the HUD. While a booster is carried
 * out, the whole box can slide away and come back.
 */
#include "Velkit/Gameplay/GameplayTopHudView.h"

#include "Velkit/Combo/ComboView.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Gameplay/GameplayViewThemeConfigs.h"
#include "Velkit/Gameplay/HudVeil.h"
#include "Velkit/GameplayHud/BaseLevelView.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

void GameplayTopHudView::Initialize() {
    BaseResourceView::Initialize();
    _viewRefs.ComboView->Initialize();
    const std::string name = Systems().LevelSystem().LevelMode().ViewsData().LevelView();
    // The mode supplies only a template name. `Show`, `Hide` and `ApplyTheme` use the resulting
    // widget without a check, so it has to exist before any of them runs.
    _levelViewObject = Templates::Instantiate(name, *_viewRefs.LevelViewContainer).Get<BaseLevelView>();
    _levelViewObject->Initialize();
}

void GameplayTopHudView::InitializeButtons() {
    OnTap(_viewRefs.PauseButton, [this] { OnClickPauseButton(); });
    OnTap(_viewRefs.ThemeButton, [this] { OnClickThemeButton(); });
}

void GameplayTopHudView::Show(const std::any& model) {
    BaseResourceView::Show(model);
    const auto& level = ModelAs<InGameViewDataModel>(model);
    // Kept for the pause button, which calls it unchecked, so a tap is valid only after `Show`.
    _inGamePanelHandler = level.InGamePanelHandler;
    const LevelDifficultyType difficulty = Systems().LevelSystem().ActiveLevelInfo().Difficulty;
    _viewRefs.HardIcon->SetActive(difficulty == LevelDifficultyType::Hard);
    _viewRefs.SuperHardIcon->SetActive(difficulty == LevelDifficultyType::SuperHard);
    _viewRefs.LevelText->SetText(Key::Common_Lvl, {level.LevelNumber});
    ShowLevelView();
}

void GameplayTopHudView::Hide() {
    BaseResourceView::Hide();
    HideLevelView();
}

void GameplayTopHudView::ShowLevelView() {
    _levelViewObject->Show();
}

void GameplayTopHudView::HideLevelView() {
    _levelViewObject->Hide();
}

void GameplayTopHudView::ToggleTopHud(BoosterType booster) {
    // The new booster is stored even when the method returns early, so that the next call can tell
    // that a freeze came just before it.
    const BoosterType last = std::exchange(_lastBooster, booster);
    if (booster == BoosterType::TimeFreeze) {
        return;
    }
    // `None` gives the target -48. A booster gives 500, unless it directly follows `TimeFreeze`,
    // in which case the target is -48 too.
    const bool makesWay = booster != BoosterType::None && last != BoosterType::TimeFreeze;
    // Ends a slide still under way, as two tweens would otherwise pull the same y to different
    // targets.
    _slide.Kill();
    _slide = tween::AnchoredMoveY(_viewRefs.TopHud, makesWay ? AwayY : RestingY, 0.5f);
}

void GameplayTopHudView::ApplyTheme(ThemeType theme) {
    const auto& configs = Systems().ThemeSystem().GetThemeProperty(theme).Get<GameplayViewThemeConfigs>();
    _viewRefs.TopHudBgImg->SetColor(configs.TopHudBgImg);
    _viewRefs.PauseButton->Icon->SetTint(configs.PauseButtonBgColor);
    _viewRefs.ThemeButton->Icon->SetSprite(configs.ThemeButtonIcon);
    _levelViewObject->ApplyTheme(theme);
}

void GameplayTopHudView::OnClickPauseButton() {
    _inGamePanelHandler->ShowPauseMenuClick();
}

void GameplayTopHudView::OnClickThemeButton() {
    Systems().UISystem().ShowView({Views::ThemeSelectionPopupView});
}

} // namespace velkit
