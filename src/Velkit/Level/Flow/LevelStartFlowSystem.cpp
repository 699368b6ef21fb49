/*
 * Runs the screens before play as a queue of steps, each handed a continuation that starts the
 * next. When the queue is empty, the banner appears. During a restart the queue is held back until
 * the live events report that they are done.
 */
#include "Velkit/Level/Flow/LevelStartFlowSystem.h"

#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/Difficulty/LevelDifficultyIndicationSystem.h"
#include "Velkit/MechanicUnlock/MechanicUnlockSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Streak/StreakSystem.h"

#include <utility>

namespace velkit {

void LevelStartFlowSystem::InitiateFlow() {
    _isLevelStartSkipped = Systems().PopupSystem().IsRestartFlowActive();
    if (!_isLevelStartSkipped) {
        RunQueue();
    }
}

void LevelStartFlowSystem::ResetFlow() {
    BaseLevelFlowSystem::ResetFlow();
    _isLevelStartSkipped = false;
    HideBannerAd();
}

void LevelStartFlowSystem::LiveOpsRestartFlowCompleted() {
    // The exchange clears the flag, so a second report, or one without a held start, runs nothing.
    if (std::exchange(_isLevelStartSkipped, false)) {
        RunQueue();
    }
}

void LevelStartFlowSystem::RunQueue() {
    // Drops continuations of an earlier run, which would otherwise advance the new queue.
    _run.Reset();
    _levelStartFlowQueue = {
        [](Action next) { Systems().StreakSystem().TryShowPreLevelBoosters(next); },
        [](Action next) { Systems().LevelDifficultyIndicationSystem().TryShowDifficultyScreen(next); },
        [](Action next) { Systems().MechanicUnlockSystem().TryShowMechanicUnlockScreen(next); },
        [](Action next) { Systems().BoostersSystem().TryShowBoosterUnlockScreen(next); },
        [](Action next) { Systems().StreakSystem().ShowCarrier(next); },
    };
    ExecuteLevelStartFlow();
}

void LevelStartFlowSystem::ExecuteLevelStartFlow() {
    if (_levelStartFlowQueue.empty()) {
        ShowBannerAd();
        return;
    }
    // The step is taken off the queue before it runs, because it may call its continuation at once
    // and re-enter this method.
    const Step step = std::move(_levelStartFlowQueue.front());
    _levelStartFlowQueue.pop_front();
    step(Bind(_run, [this] { ExecuteLevelStartFlow(); }));
}

} // namespace velkit
