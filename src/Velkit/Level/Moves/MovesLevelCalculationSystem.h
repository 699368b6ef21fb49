#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The HUD's count of moves.
class ILevelMovesView {
public:
    virtual ~ILevelMovesView() = default;

    /// Given the number now left.
    virtual void AddMoves(int moves) = 0;
    virtual void DeductMove(bool isSuccessful) = 0;
};

class MovesLevelSystem;

/// The moves left in the level being played.
class MovesLevelCalculationSystem : public Object {
public:
    explicit MovesLevelCalculationSystem(MovesLevelSystem& levelMode) : _levelMode(levelMode) {}

    void LevelStart(int moves) { _remainingMoves = moves; }
    void Uninitialize() { _movesView = nullptr; }
    void SetMovesView(ILevelMovesView& movesView) { _movesView = movesView; }

    int GetMoves() const { return _remainingMoves; }
    bool IsLevelFail() const { return _remainingMoves <= 0; }

    void MoveDetected(bool isSuccessful);
    /// Offers a revive when that was the last move.
    void MoveCompleted();

private:
    void AddMoves(int moves);

    MovesLevelSystem& _levelMode;
    Ref<ILevelMovesView> _movesView;
    int _remainingMoves = 0;
};

} // namespace velkit
