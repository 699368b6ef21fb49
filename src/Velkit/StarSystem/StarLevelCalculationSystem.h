#pragma once

#include "Velkit/Kit.h"
#include "Velkit/StarSystem/FullStars.h"
#include "Velkit/StarSystem/ILevelStar.h"

namespace velkit {

/// The stars of the level being played, which wrong moves take away.
class StarLevelCalculationSystem : public Object, public ILevelStar {
public:
    static constexpr int StarsCount() { return FullStars; }

    void LevelStart(int starsToDeductPerMove);
    void Uninitialize() { _starView = nullptr; }
    /// Too few stars are left to pay for another wrong move.
    bool IsLevelFail() const { return _remainingStars < _starToDeductPerMove; }

    int RemainingStars() const override { return _remainingStars; }
    void SetStarView(IStarLevelView& starView) override { _starView = starView; }
    void WrongMoveDedected() override;
    void WrongMoveCompleted() override;
    void AddStars(int stars) override;

private:
    int _remainingStars = 0;
    int _starToDeductPerMove = 0;
    Ref<IStarLevelView> _starView;
};

} // namespace velkit
