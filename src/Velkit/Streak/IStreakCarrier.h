#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// What the carrier asks of the streak.
class IStreakCarrier {
public:
    virtual ~IStreakCarrier() = default;

    /// Has the gun hidden, and calls back, however few targets there are.
    virtual void DropPowerups(Action onComplete) = 0;
    virtual int StreakTierIndex() const = 0;
};

/// What the zap asks of the carrier.
class IStreakCarrierObject {
public:
    virtual ~IStreakCarrierObject() = default;

    /// The muzzle, a node of the UI.
    virtual Node& GunShootPoint() const = 0;
    /// Aims at a point of the board, and calls back as it fires.
    virtual void TurnToTarget(Vec3 targetPos, Action onComplete) = 0;
    virtual void HideZapGun() = 0;
};

} // namespace velkit
