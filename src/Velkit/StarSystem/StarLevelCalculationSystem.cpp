/*
 * Counts the stars left in the level being played, from LevelStart through wrong moves to a
 * revive. The count stays between 0 and StarsCount, and the view, if one is set, is told the new
 * count after a change.
 */
#include "Velkit/StarSystem/StarLevelCalculationSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Revive/ReviveType.h"

#include <algorithm>

namespace velkit {

void StarLevelCalculationSystem::LevelStart(int starsToDeductPerMove) {
    _remainingStars = StarsCount();
    _starToDeductPerMove = std::max(starsToDeductPerMove, 0);
}

void StarLevelCalculationSystem::WrongMoveDedected() {
    if (IsLevelFail()) {
        return;
    }
    // The check above keeps this from going below 0: at a cost of 2, the first wrong move takes 3
    // to 1, and the next takes nothing.
    _remainingStars -= _starToDeductPerMove;
    if (_starView) {
        _starView->DeductStars(_remainingStars);
    }
}

void StarLevelCalculationSystem::WrongMoveCompleted() {
    if (IsLevelFail()) {
        Systems().ReviveSystem().ShowRevive(ReviveType::OutOfStars, Bind(*this, [this](ReviveType, ReviveSelection) {
                                                AddStars(Systems().ReviveSystem().ReviveReward());
                                            }));
    }
}

void StarLevelCalculationSystem::AddStars(int stars) {
    // The change is clamped, not the sum, so a huge value cannot overflow: with 1 star left,
    // adding 5 adds 2.
    _remainingStars += std::clamp(stars, -_remainingStars, StarsCount() - _remainingStars);
    if (_starView) {
        _starView->AddStars(_remainingStars);
    }
}

} // namespace velkit
