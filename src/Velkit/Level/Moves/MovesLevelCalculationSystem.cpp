/*
 * Counts the level's moves down and, once none is left, offers a revive whose reward puts moves
 * back. MoveDetected spends the move and MoveCompleted looks at the count afterwards, so the offer
 * waits for the last move to finish.
 */
#include "Velkit/Level/Moves/MovesLevelCalculationSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Revive/ReviveSystem.h"
#include "Velkit/Revive/ReviveType.h"

namespace velkit {

void MovesLevelCalculationSystem::MoveDetected(bool isSuccessful) {
    // Further moves are ignored once the budget is spent, which keeps the counting from going
    // below 0.
    if (IsLevelFail()) {
        return;
    }
    --_remainingMoves;
    if (_movesView) {
        _movesView->DeductMove(isSuccessful);
    }
}

void MovesLevelCalculationSystem::MoveCompleted() {
    if (IsLevelFail()) {
        // The records get the spent count before the offer opens, ahead of any moves that a revive
        // adds.
        _levelMode.UpdateMoves();
        Systems().ReviveSystem().ShowRevive(ReviveType::OutOfMoves, Bind(*this, [this](ReviveType, ReviveSelection) {
                                                AddMoves(Systems().ReviveSystem().ReviveReward());
                                            }));
    }
}

void MovesLevelCalculationSystem::AddMoves(int moves) {
    _remainingMoves += moves;
    if (_movesView) {
        _movesView->AddMoves(_remainingMoves);
    }
}

} // namespace velkit
