#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The colour schemes of buttons, headings and badges. `LightOrange` is the amber of coins and rewarded videos.
NAMED_ENUM(UIColor, Green, Orange, Grey, LightOrange, Purple, Blue, Red, Pink);

} // namespace velkit
