#pragma once

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"

#include <vector>

namespace velkit {

class BaseBooster;
struct BoosterApplicationData;

/// The boosters that the player owns, and the one in use. Asking about a booster that is not offered throws,
/// except whether it is unlocked or in stock.
class IBoosterSystem {
public:
    virtual ~IBoosterSystem() = default;

    /// Those on offer, as they stand on the bar.
    virtual std::vector<BoosterType> Boosters() const = 0;
    virtual BaseBooster& GetBooster(BoosterType type) const = 0;
    virtual bool IsBoosterUnlocked(BoosterType type) const = 0;
    virtual bool IsBoosterInInventory(BoosterType type) const = 0;
    virtual int GetCurrentBoosterAmount(BoosterType type) const = 0;
    virtual bool CanPurchaseFromRv(BoosterType type) const = 0;
    virtual bool CanPurchaseFromCoins(BoosterType type) const = 0;
    virtual void AddInInventory(BoosterType type, int amount, GameItemSource boosterSource) = 0;

    /// The booster armed from the bar, or None.
    virtual BoosterType IsBoosterActive() const = 0;
    /// A booster is active, and it shuts the others out.
    virtual bool DisablesOtherBoosters() const = 0;
    /// Uses one booster up and plays its animation. `data` is the record of that kind, and is copied.
    virtual void ApplyBooster(BoosterType type, const BoosterApplicationData& data) = 0;
    virtual void BoosterApplicationViewClosed() = 0;
    /// Disarms the active booster, as closing its execution view does. Nothing is used up.
    virtual void DeclineActiveBooster() = 0;

    virtual bool CanShowTutorial(BoosterType type) const = 0;
    /// The first booster whose tutorial is due, or null.
    virtual BaseBooster* CheckForBoostersTutorial() const = 0;
    virtual void CheckForBoosterCTA(int availableSlots) = 0;
    /// A step of the level's start: `callback` runs once, when the popup has closed or at once.
    virtual void TryShowBoosterUnlockScreen(Action callback) = 0;
};

} // namespace velkit
