#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Powerups/PowerupTypes.h"

namespace velkit {

/// Ledgers of what the player earned, spent and watched, in this level and in all.
class UserJourneySystem : public Object, public IModule {
public:
    void CoinsEarned(GameItemSource source, int amount);
    void CoinsUsed(CurrencySink sink, int amount);
    void BoosterEarned(GameItemSource source, BoosterType type, int amount);
    void BoosterUsed(BoosterType type, int amount);
    void PowerUpEarned(GameItemSource source, PowerupTypes type, int amount);
    void PowerUpUsed(PowerupTypes type, int amount);
    void RvWatched();
    void InterWatched();
};

} // namespace velkit
