#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// The home page's two columns of buttons.
NAMED_ENUM(ButtonDirectionEnums, Left, Right);

} // namespace velkit
