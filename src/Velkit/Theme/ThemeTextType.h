#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The colour roles of text: 1 plain, 2 quiet, 3 on a coloured face or an overlay, 4 accent, 5 good, 6 bad, 7 gold,
/// 8 quiet on an overlay. `None` leaves a text's colour alone.
NAMED_ENUM(ThemeTextType, Text1, Text2, Text3, Text4, Text5, Text6, Text7, None, Text8);

} // namespace velkit
