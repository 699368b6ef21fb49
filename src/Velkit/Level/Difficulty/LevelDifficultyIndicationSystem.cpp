/*
 * Holds back what comes next while the difficulty screen is up. The callback waits here, and the
 * view's model carries a bound call to HideDifficultyScreen, which hides the screen and then runs
 * it.
 */
#include "Velkit/Level/Difficulty/LevelDifficultyIndicationSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/UI/IUISystem.h"

#include <utility>

namespace velkit {

void LevelDifficultyIndicationSystem::TryShowDifficultyScreen(Action callback) {
    const LevelDifficultyType difficulty = Systems().LevelSystem().ActiveLevelData().Difficulty;
    if (difficulty == LevelDifficultyType::Normal) {
        Invoke(callback);
        return;
    }
    // Stored before the view is shown, so it is in place whenever OnHidden arrives.
    _callback = std::move(callback);
    Systems().UISystem().ShowView({Views::LevelDifficultyView, LevelDifficultyViewModel{difficulty, Bind(*this, [this] {
                                                                                            HideDifficultyScreen();
                                                                                        })}});
}

void LevelDifficultyIndicationSystem::HideDifficultyScreen() {
    // Hidden first, so that the callback can open its own screens after this one has been told to
    // go.
    Systems().UISystem().HideView(Views::LevelDifficultyView);
    InvokeOnce(_callback);
}

} // namespace velkit
