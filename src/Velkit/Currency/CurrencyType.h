/*
 * Names the currencies, each of which needs a balance in CurrencySystem.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(CurrencyType, Cash, Coin, MetaCurrency);

} // namespace velkit
