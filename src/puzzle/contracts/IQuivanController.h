#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "puzzle/contracts/ColorPaletteType.h"
#include "puzzle/contracts/LevelFailReason.h"

namespace puzzle {

/// The puzzle's game controller as the arrows controller and the kit see it.
class IQuivanController {
public:
    virtual ~IQuivanController() = default;

    /// A bumped arrow is back in place.
    virtual void WrongMoveCompleted() = 0;
    /// A bump that costs a star has begun.
    virtual void WrongMoveStarted(int arrowId) = 0;
    virtual void ApplyBooster(velkit::BoosterType boosterType) = 0;
    virtual void LevelFailed(LevelFailReason failReason, int arrowId) = 0;
    virtual void ApplyColorPalette(ColorPaletteType paletteType) = 0;
};

} // namespace puzzle
