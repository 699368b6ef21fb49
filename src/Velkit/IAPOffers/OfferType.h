/*
 * Names the kinds of offer; OfferKind builds file and topic names from these spellings.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velkit {

NAMED_ENUM(OfferType, None, Free, Starter, Constant, RV, RemoveAds, Rotating, LevelFail, BattlePassOffer, PiggyBank,
           Lives);

} // namespace velkit
