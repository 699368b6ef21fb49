#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// A level on the map: out of reach, yet to be won, won short of three stars, or won with all three.
NAMED_ENUM(MetaSagaButtonState, Locked, Active, InComplete, Completed);

} // namespace velkit
