/*
 * Decides what a win with stars is worth, and when. A win that cannot cost anything is credited as
 * soon as the flow starts; a lesser win that can is left open until the player replays it, moves
 * on or goes home. The star count taken at the start of the flow drives these choices until the
 * flow is reset.
 */
#include "Velkit/Level/Flow/LevelCompleteStarFlowSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Warning/WarningSystem.h"

namespace velkit {

void LevelCompleteStarFlowSystem::InitiateFlow() {
    _starsAcquired = _mode.LastLevelStars();
    BaseLevelCompleteFlowSystem::InitiateFlow();
    // With two stars and breaking allowed, nothing is credited here: NextClicked or HomeClicked
    // settles it, or Replay leaves it unsettled. A credited win that earns no points still counts,
    // with 0.
    if (Achieved3Stars() || !_mode.CanBreakLiveOpsOnLevelComplete()) {
        LevelCompleteSuccess(EarnsPoints() ? ProgressBasedOnDifficulty() : 0);
    }
}

void LevelCompleteStarFlowSystem::ResetFlow() {
    BaseLevelCompleteFlowSystem::ResetFlow();
    _starsAcquired = 0;
}

void LevelCompleteStarFlowSystem::NextClicked() {
    SettleLesserWin();
    ProceedToNext();
}

void LevelCompleteStarFlowSystem::HomeClicked() {
    // The replay panel shows the warning first. Without that panel nothing would, and Home would never work.
    if (CanReplay() && IsWarningAvailable()) {
        // Returning before the settlement leaves the streak and the live events untouched.
        return;
    }
    SettleLesserWin();
    ReturnHome();
}

void LevelCompleteStarFlowSystem::Replay(LevelReplayType replayType) {
    Systems().LevelSystem().LoadCustomLevel({
        .IsCustomLevel = true,
        .LevelId = _mode.LastLevelId(),
        .Perk = _mode.LevelCompleteReplayData().PerkCount(replayType),
        .context = CustomLevelContext::LevelComplete,
        .ReplayType = replayType,
    });
    Systems().GameSystem().LoadGame();
    Systems().UISystem().HideView(Views::LevelComplete);
}

bool LevelCompleteStarFlowSystem::CanReplay() const {
    return !Achieved3Stars() && _mode.CanReplay();
}

bool LevelCompleteStarFlowSystem::IsWarningAvailable() const {
    return Systems().WarningSystem().CanShowWarnings() && _mode.CanShowWarningOnLevelComplete();
}

bool LevelCompleteStarFlowSystem::EarnsPoints() const {
    const bool hasImproved = Systems().LevelSystem().StarProgression().StarsEarned() > 0;
    // Where a lesser win can break progress, the first win earned nothing, so an improving replay
    // still may. Elsewhere the first win was already paid.
    return !_mode.IsLastLevelReplay() || (hasImproved && _mode.CanBreakLiveOpsOnLevelComplete());
}

void LevelCompleteStarFlowSystem::SettleLesserWin() {
    if (!Achieved3Stars() && _mode.CanBreakLiveOpsOnLevelComplete()) {
        Systems().StreakSystem().ResetProgress();
        Systems().LiveOpsSystem().ResetProgress();
        // This must follow the reset, so that the count starts from cleared progress and gains no
        // points.
        Systems().LiveOpsSystem().IncrementProgress(0);
    }
}

} // namespace velkit
