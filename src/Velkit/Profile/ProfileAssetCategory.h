/*
 * Declares the asset categories, whose names also form save keys.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(ProfileAssetCategory, Avatar, Frame, Badge);

} // namespace velkit
