/*
 * Lists the seasonal themes, whose names also serve in sprite paths and remote records.
 */
#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(SeasonalThemeType, Default, Christmas, None, Valentine, Spring, Easter, MothersDay);

} // namespace velkit
