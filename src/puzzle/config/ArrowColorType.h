#pragma once

#include "engine/core/Enum.h"

namespace puzzle {

/// An arrow's colour in colour mode: seventeen families of three shades. `Default` is no palette colour.
// clang-format off
NAMED_ENUM(ArrowColorType, Default,
    Blue, Blue_Dark, Blue_Light,
    Red, Red_Dark, Red_Light,
    Yellow, Yellow_Dark, Yellow_Light,
    Green, Green_Dark, Green_Light,
    Purple, Purple_Dark, Purple_Light,
    Pink, Pink_Dark, Pink_Light,
    Orange, Orange_Dark, Orange_Light,
    Peach, Peach_Dark, Peach_Light,
    SeaGreen, SeaGreen_Dark, SeaGreen_Light,
    Aqua, Aqua_Dark, Aqua_Light,
    ParrotGreen, ParrotGreen_Dark, ParrotGreen_Light,
    LightBrown, LightBrown_Dark, LightBrown_Light,
    BlueishGray, BlueishGray_Dark, BlueishGray_Light,
    DarkBrown, DarkBrown_Dark, DarkBrown_Light,
    DarkBlue, DarkBlue_Dark, DarkBlue_Light,
    OffWhite, OffWhite_Dark, OffWhite_Light,
    Gray, Gray_Dark, Gray_Light);
// clang-format on

} // namespace puzzle
