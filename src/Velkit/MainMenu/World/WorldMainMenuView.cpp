/*
 * Runs the home page over a world: showing it refreshes the currency counter and the level's
 * number, then hands over to the meta view. The model's CanUpgradeMeta decides whether the upgrade
 * screen opens or the page carries on without it.
 */
#include "Velkit/MainMenu/World/WorldMainMenuView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/World/WorldMainMenuSystem.h"
#include "Velkit/MainMenu/World/WorldPlayButton.h"
#include "Velkit/Meta/MetaView.h"
#include "Velkit/Rewards/RewardAnimationController.h"

namespace velkit {

WorldPlayButton& WorldMainMenuView::PlayButton() const {
    return dynamic_cast<WorldPlayButton&>(*_viewRefs.PlayButton);
}

void WorldMainMenuView::Show(const std::any& model) {
    const auto data = ModelAs<WorldMainMenuViewData>(model);
    MainMenuViewWith::Show(model);
    _viewRefs.MetaCurrencyView->Show(CurrencyViewData{.IsMainMenu = true});
    _viewRefs.CurrentLevel->SetArgs({Systems().LevelSystem().ActiveLevelForView()});
    _viewRefs.MetaView->Show(data.ContextType);
    // Exactly one of the two calls is made. A win with enough currency for an upgrade opens the
    // upgrade screen; a win without it, or any other way home, goes straight to the completed
    // step.
    if (data.CanUpgradeMeta) {
        _viewRefs.MetaView->ShowMetaUpgradeView();
    } else {
        _viewRefs.MetaView->MetaUpgradeCompleted(data.ContextType);
    }
    SetBlockerState(false);
}

void WorldMainMenuView::Hide() {
    MainMenuViewWith::Hide();
    _viewRefs.MetaCurrencyView->Hide();
}

void WorldMainMenuView::ApplyTheme(ThemeType theme) {
    MainMenuViewWith::ApplyTheme(theme);
    // Each world has a sky of its own.
    _viewRefs.MetaView->UpdateBgColor();
}

// The flag makes no difference here: number and difficulty come from the active level, even just
// after a win.
void WorldMainMenuView::PlayButtonUpdate(bool /*isLevelComplete*/) {
    const ILevelSystem& levels = Systems().LevelSystem();
    _viewRefs.CurrentLevel->SetArgs({levels.ActiveLevelForView()});
    PlayButton().ShowDifficulty(levels.ActiveLevelInfo().Difficulty);
}

void WorldMainMenuView::PlayCurrencyAnimation(int amount, Vec3 position) {
    _viewRefs.RewardAnimationController->PlayCurrencyAnimation(
        {.Count = amount, .StartPos = position, .MaxCoins = 5, .IsBunchAnimation = true, .IsWorldPosition = false});
}

} // namespace velkit
