#pragma once

#include "puzzle/Puzzle.h"

namespace puzzle {

/// The colour of a tap's burst, which warms up as the combo grows.
struct TouchImpactConfigs {
    Color DefaultTouchColor;
    Color ComboTouchColor;
    /// The combo count at which the combo colour is reached.
    float ComboColorSwitch = 1.0f;

    Color GetBlendedColor(float comboCount) const {
        return Lerp(DefaultTouchColor, ComboTouchColor, InverseLerp(1.0f, ComboColorSwitch, comboCount));
    }

    RECORD_FIELDS(DefaultTouchColor, ComboTouchColor, ComboColorSwitch);
};

} // namespace puzzle
