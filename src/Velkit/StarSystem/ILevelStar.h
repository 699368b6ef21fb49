#pragma once

namespace velkit {

/// The HUD's row of stars. Both calls are given the number now left.
class IStarLevelView {
public:
    virtual ~IStarLevelView() = default;

    virtual void AddStars(int remainingStars) = 0;
    virtual void DeductStars(int remainingStars) = 0;
};

/// The stars of the level being played.
class ILevelStar {
public:
    virtual ~ILevelStar() = default;

    virtual int RemainingStars() const = 0;
    virtual void SetStarView(IStarLevelView& starView) = 0;
    virtual void WrongMoveDedected() = 0;
    /// Offers a revive when too few stars are left to pay for another wrong move.
    virtual void WrongMoveCompleted() = 0;
    virtual void AddStars(int stars) = 0;
};

} // namespace velkit
