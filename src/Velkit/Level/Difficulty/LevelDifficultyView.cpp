/*
 * Shows one of two badges after a delay, then reports through the model that its time is up. It
 * does not hide itself: OnHidden leads back to the system that opened it.
 */
#include "Velkit/Level/Difficulty/LevelDifficultyView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/Difficulty/LevelDifficultyIndicationSystem.h"
#include "Velkit/UI/UIViewDataModel.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void LevelDifficultyView::Show(const std::any& model) {
    const auto data = ModelAs<LevelDifficultyViewModel>(model);
    BaseFullScreenView::Show(model);
    // Both go off first, since turning a badge on is what starts its stamp.
    _viewRefs.HardLevelObj->SetActive(false);
    _viewRefs.SuperHardLevelObj->SetActive(false);

    const auto& configs = Systems().LevelDifficultyIndicationSystem().LevelDifficultyViewConfigs();
    const float delay = configs.LevelDifficultyScreenDelay;
    // Whatever is not Hard gets the super-hard badge; TryShowDifficultyScreen has already turned
    // Normal away.
    const Ref<Node> badge =
        data.Difficulty == LevelDifficultyType::Hard ? _viewRefs.HardLevelObj : _viewRefs.SuperHardLevelObj;
    tween::DelayedCall(WhileShown(), delay, [badge] { badge->SetActive(true); });
    // Both timers count from now: a delay of 0.5 and a duration of 2 give the badge at 0.5 and the
    // end at 2.5 seconds.
    tween::DelayedCall(WhileShown(), delay + configs.LevelDifficultyScreenDuration, [data] { Invoke(data.OnHidden); });
}

} // namespace velkit
