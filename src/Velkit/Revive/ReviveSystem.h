#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/Revive/ReviveConfig.h"
#include "Velkit/Revive/ReviveLevel.h"
#include "Velkit/Revive/ReviveType.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

/// Offers a way on when a level is about to be lost: free, for coins, or for a rewarded ad.
/// Coin and ad revives are counted per attempt, free ones over the player's lifetime.
class ReviveSystem : public Object, public IModule, public IPreInitializor {
public:
    ReviveSystem();

    void PreInitialize() override;
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { ResetState(); }
    void LevelStart() override { ResetState(); }
    void LevelComplete() override { ResetState(); }
    void LevelFail() override { ResetState(); }
    void RestartLevel() override { ResetState(); }

    /// Pauses the level and opens the offer. Declining fails the level; `onSuccess` may be empty.
    void ShowRevive(velkit::ReviveType reviveType, ReviveSuccessCallback onSuccess);
    /// Of the current offer, or of the last one.
    velkit::ReviveType ReviveType() const { return _reviveType; }

    int GetReviveReward(ReviveSelection selection) const;
    int GetReviveRewardOnCoins(velkit::ReviveType type) const;
    int GetReviveRewardOnRv(velkit::ReviveType type) const;
    /// Whether the current type has rewards of its own.
    bool IsTypeInList() const { return FindReward(_reviveType) != nullptr; }
    int ReviveReward() const { return _settings->ReviveReward; }
    int ReviveRewardOnCoins() const { return _settings->ReviveRewardOnCoins; }
    int ReviveRewardOnRv() const { return _settings->ReviveRewardOnRv; }
    bool IsHoldToSeeBoardEnabled() const { return _settings->IsHoldToSeeBoardEnabled; }

    int GetCost() const;
    bool CanPurchaseRevive() const;
    /// Takes the price. With too few coins it takes nothing, opens the offers and answers false.
    bool PurchaseRevive(Action onMarketClose);
    void TriggerOffersFlow(Action onMarketClose);

    bool IsFreeReviveAvailable() const;
    bool IsFreeReviveAvailed() const { return _freeReviveAvailed; }
    void FreeReviveUsed();

    bool IsRVDriven() const { return _settings->IsRVDriven; }
    bool CanReviveOnRv() const { return IsRVDriven() && _adRevivesUsed < _settings->RevivesPerLevelOnRv; }
    /// By the ad rules' own limit; the screen goes by CanReviveOnRv.
    int GetRemainingAdRevives() const;
    bool IsAdReviveAvailable() const { return GetRemainingAdRevives() > 0; }
    void AdReviveUsed();

    void ResetState();
    /// The live settings, for tools.
    ReviveRemoteData& Settings() { return *_settings; }

private:
    const velkit::ReviveReward* FindReward(velkit::ReviveType type) const;
    int LastCostIndex() const { return static_cast<int>(_settings->Cost.size()) - 1; }

    ReviveConfig _config;
    RemoteTopic<ReviveRemoteData> _settings{"Revive_Configs"};
    ReviveLevel _reviveLevel;
    velkit::ReviveType _reviveType = velkit::ReviveType::OutOfTime;
    bool _isInitialized = false;
    int _adRevivesUsed = 0;
    int _coinRevivesUsed = 0;

    DBInt _revivesUsedDB{"AdRevivesUsed"};
    DBInt _reviveOnCoinsCountDB{"CoinRevivesUsed"};
    DBInt _dbFreeRevivesUsed{"FreeRevivesUsed"};
    DBBool _freeReviveAvailed{"FreeReviveAvailed"};
};

} // namespace velkit
