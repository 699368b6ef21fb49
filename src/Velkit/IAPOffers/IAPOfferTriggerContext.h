#pragma once

#include "engine/core/Enum.h"

namespace velkit {

/// What led to an offer screen. It travels as its name.
NAMED_ENUM(IAPOfferTriggerContext, GameLaunch, GameResume, LevelComplete, InterWatched, MainMenu, Revive, BoosterClick,
           PowerUpClick, CoinsClick, OfferButtonClick, Market, LivesPopup, BattlePass, ReplayMainMenu,
           ReplayLevelComplete, PiggyBank, BannerCloseButton);

} // namespace velkit
