#pragma once

#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Localization/TextData.h"
#include "Velkit/Powerups/PowerupProductionData.h"
#include "Velkit/Powerups/PowerupTypes.h"
#include "Velkit/Variables/DBVariable.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// One power-up's entry in assets/config/PreLevelPowerupsSystem.json.
struct PowerupSettings {
    TextData PowerupName;
    Sprite PowerupSprite;
    /// The level from which the power-up unlocks, counted from 1 as the map numbers them.
    int UnlockLevel = 0;
    int Cost = 0;
    int AmountOnCoins = 1;
    int AmountOnRV = 1;
    bool CanPurchaseFromRv = true;
    bool CanPurchaseFromCoins = true;
    /// When false, a tap with none in stock spends coins without asking.
    bool CanShowPurchasePopup = true;
    CurrencySink CurrencySinkType = CurrencySink::Rocket;
    /// Seconds, for the kinds that add time.
    float ExtraTime = 0;

    RECORD_FIELDS(PowerupName, PowerupSprite, UnlockLevel, Cost, AmountOnCoins, AmountOnRV, CanPurchaseFromRv,
                  CanPurchaseFromCoins, CanShowPurchasePopup, CurrencySinkType, ExtraTime);
};

/// Something the player takes into a level before it starts: its stock, its sale and its selection.
class BasePowerup : public Object {
public:
    using SelectionCallback = std::function<void(bool isSelected)>;

    /// Its stock is the variable named after its type, such as "RocketInventory".
    BasePowerup(PowerupTypes type, PowerupSettings settings)
        : _type(type), _settings(std::move(settings)), _inventory(NameOf(type) + "Inventory") {}

    PowerupTypes PowerupType() const { return _type; }
    PowerupSettings& Settings() { return _settings; }
    const PowerupSettings& Settings() const { return _settings; }
    int Count() const { return _inventory; }
    bool IsInInventory() const { return Count() > 0; }
    bool IsUnlocked() const;
    bool CanBuyBooster() const;
    bool CanUseBooster() const { return IsInInventory() || CanBuyBooster(); }

    void Initialize() { Reset(); }
    virtual void Reset() { _isBoosterSelected = false; }
    // Each kind ignores a record that is not its own.
    virtual void PlacePowerupOnBoard(const BasePowerupProductionData& data) = 0;
    virtual void ApplyPowerup(const BasePowerupProductionData& data) = 0;

    /// Toggles it, or with none in stock sells one. `rejectedCallback` hears the selection whenever it changes.
    virtual void OnPowerupClicked(SelectionCallback rejectedCallback, Action successfulCallback);
    void ShowBuyPrelevelPowerupPopup(Action externalSuccessCallback);
    void BuyFromCoins(const Action& successfulCallback);
    void OnRVWatched();
    void OpenShop();

    void UpdateInventory(int count);
    void AddInventory(GameItemSource powerupSource, int count);
    void DeductInventory(int count);

protected:
    /// The streak's power-ups are free: their use is only reported.
    void LogStreakUse() const;

private:
    void Select(bool isSelected);

    PowerupTypes _type;
    PowerupSettings _settings;
    DBInt _inventory;
    bool _isBoosterSelected = false;
    SelectionCallback _onBoosterExecutionViewClosed;
};

/// The model of `Views::BuyPrelevelPowerupPopup`.
struct BuyPrelevelPowerupsPopupData {
    Ref<BasePowerup> ClickedPowerup;
    Action SuccessCallback;
};

} // namespace velkit
