/*
 * Names the three strengths that `HapticSystem` turns into vibrations.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(HapticImpact, Light, Medium, Heavy);

} // namespace velkit
