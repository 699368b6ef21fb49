/*
 * Names the themes. ThemeSystem saves them by number and config names contain them, so keep both
 * order and spelling.
 */
#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(ThemeType, Light, Dark);

} // namespace velkit
