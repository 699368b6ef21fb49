/*
 * Names the shake strengths that CameraSystem maps to configured presets.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(CameraShakeType, Light, Medium, Hard, SuperHard);

} // namespace velkit
