/*
 * Names the twelve calendar months in order, from January on.
 */
#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(Month, January, February, March, April, May, June, July, August, September, October, November, December);

} // namespace velkit
