#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// Draws the running application as it is now, at its screen size. Needs no window or desktop; throws
/// `DisplayError` when there is no GL at all.
Bitmap Screenshot();

} // namespace engine
