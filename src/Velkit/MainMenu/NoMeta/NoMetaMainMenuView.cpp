/*
 * Shows the active level on the play button and on the medal, where the number rolls after a win
 * and is set at once otherwise. In an arrival Show runs first, and PlayButtonUpdate follows to
 * refresh the level text and the difficulty badge.
 */
#include "Velkit/MainMenu/NoMeta/NoMetaMainMenuView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelInfo.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/MainMenu/NoMeta/NoMetaMainMenuSystem.h"
#include "Velkit/MainMenu/NoMeta/NoMetaPlayButton.h"
#include "Velkit/Meta/MetaView.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationData.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr int MostFlyingCoins = 5;

} // namespace

NoMetaPlayButton& NoMetaMainMenuView::PlayButton() const {
    // The layout adds a NoMetaPlayButton; for any other type the cast to a reference throws
    // std::bad_cast.
    return dynamic_cast<NoMetaPlayButton&>(*_viewRefs.PlayButton);
}

void NoMetaMainMenuView::Show(const std::any& model) {
    MainMenuViewWith::Show(model);
    const auto& data = ModelAs<NoMetaMainMenuViewData>(model);
    _viewRefs.CurrentLevel->SetArgs({Systems().LevelSystem().ActiveLevelForView()});
    _viewRefs.MetaView->Show(data.ContextType);
    LevelNumberDigitAnimationController& number = *_viewRefs.LevelNumberDigitAnimationController;
    if (data.CanUpgradeLevelNumber) {
        // On later wins the columns still hold the number they last showed, and the roll starts
        // from that. If the first arrival is a win that makes level 8 active, 7 is set here and
        // rolls to 8.
        if (!number.IsSet()) {
            // The first arrival after a win: from the number of the level won.
            number.SetLevel(Systems().LevelSystem().ActiveLevelForView() - 1, false);
        }
        // The level is read again when the delay ends, not captured now. WhileShown() ties the
        // waiting call to the time the page is shown.
        tween::DelayedCall(WhileShown(), number.Configs().LevelTextAnimationDelay,
                           [&number] { number.UpdateLevelNumber(); });
    } else {
        number.Show();
    }
    SetBlockerState(false);
}

void NoMetaMainMenuView::PlayButtonUpdate(bool /*isLevelComplete*/) {
    const ILevelSystem& levels = Systems().LevelSystem();
    _viewRefs.CurrentLevel->SetArgs({levels.ActiveLevelForView()});
    PlayButton().ShowDifficulty(levels.ActiveLevelInfo().Difficulty);
}

void NoMetaMainMenuView::PlayCurrencyAnimation(int amount, Vec3 position) {
    _viewRefs.RewardAnimationController->PlayCurrencyAnimation(
        {.Count = amount, .StartPos = position, .MaxCoins = MostFlyingCoins, .IsBunchAnimation = true});
}

} // namespace velkit
