#pragma once

#include "Velkit/Utility/ResourcesAsset.h"

#include <string>

namespace velkit {

/// The way to the next mechanic, as the bar on the level-complete screen sees it.
class IMechanicUnlockSystem {
public:
    virtual ~IMechanicUnlockSystem() = default;

    virtual bool CanShowProgressView() const = 0;
    virtual bool IsReplay() const = 0;
    /// The level just played is the InitialLevel-th of the TargetLevel that lead to the next mechanic.
    virtual int InitialLevel() const = 0;
    virtual int TargetLevel() const = 0;
    virtual int LastMechanicLevel() const = 0;
    virtual int NextMechanicLevel() const = 0;
    /// The next mechanic's picture; empty when none is left.
    virtual const ResourcesSprite& MechanicSprite() const = 0;

    /// The bar's last fill, in percent.
    virtual int FillAmountUnlockValue() const = 0;
    virtual void SetFillAmountUnlockValue(int value) = 0;
    /// The bar appears once per level.
    virtual void SetLevelForProgressShown(int level) = 0;
};

} // namespace velkit
