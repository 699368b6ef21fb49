#pragma once

#include "Velkit/Revive/ReviveType.h"

namespace puzzle {

/// Listens to what the arrows of a level do.
class IArrowStateSubscription {
public:
    virtual ~IArrowStateSubscription() = default;

    /// `isWrongMove`: the move is a bump that will return. `penaltyStatus`: such a bump costs a star.
    virtual void OnArrowMoveBegin(int /*arrowId*/, bool /*isWrongMove*/, bool /*penaltyStatus*/) {}
    virtual void OnArrowMoveEnd() {}
    /// An arrow has started to leave, or to be erased.
    virtual void OnArrowExited(int /*arrowId*/) {}
    /// `reward` is what the revive gives back: stars, or moves for the bombs.
    virtual void OnRevived(velkit::ReviveType /*reviveType*/, int /*reward*/) {}
    /// A tap was taken; `isSuccessful` says that it sent an arrow out.
    virtual void OnInputStarted(bool /*isSuccessful*/) {}
};

} // namespace puzzle
