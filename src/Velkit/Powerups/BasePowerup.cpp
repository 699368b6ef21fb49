/*
 * Handles the stock, sale and selection of a power-up. A tap toggles the selection if there is
 * stock, and otherwise leads to the purchase popup or straight to `BuyFromCoins`. Both ways of
 * paying, coins and an ad, add to the stock and then select the power-up through `Select`, which
 * tells the callback kept from the latest tap.
 */
#include "Velkit/Powerups/BasePowerup.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/Flow/LevelFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

bool BasePowerup::IsUnlocked() const {
    return Systems().LevelSystem().MaxUnlockedLevelForView() >= _settings.UnlockLevel;
}

bool BasePowerup::CanBuyBooster() const {
    return Systems().CurrencySystem().HaveSufficientCurrency(CurrencyType::Coin, _settings.Cost);
}

void BasePowerup::OnPowerupClicked(SelectionCallback rejectedCallback, Action successfulCallback) {
    // Kept before the branches because a purchase through the popup ends later, in `BuyFromCoins`
    // or `OnRVWatched`, and `Select` needs the callback then.
    _onBoosterExecutionViewClosed = std::move(rejectedCallback);
    if (IsInInventory()) {
        Select(!_isBoosterSelected);
        Invoke(successfulCallback);
    } else if (_settings.CanShowPurchasePopup) {
        ShowBuyPrelevelPowerupPopup(std::move(successfulCallback));
    } else {
        BuyFromCoins(successfulCallback);
    }
}

void BasePowerup::ShowBuyPrelevelPowerupPopup(Action externalSuccessCallback) {
    const BuyPrelevelPowerupsPopupData data{*this, std::move(externalSuccessCallback)};
    Systems().UISystem().ShowView({Views::BuyPrelevelPowerupPopup, data});
}

void BasePowerup::BuyFromCoins(const Action& successfulCallback) {
    // Without enough coins the shop opens and `successfulCallback` is not called, as nothing was
    // bought.
    if (!CanBuyBooster()) {
        OpenShop();
        return;
    }
    Systems().CurrencySystem().DeductCurrency(CurrencyType::Coin, _settings.Cost, _settings.CurrencySinkType);
    Systems().AnalyticsSystem().LogCoinEconomyEvent(NameOf(_type), "booster", 1, "pre_level_booster", _settings.Cost);
    AddInventory(GameItemSource::Coin, _settings.AmountOnCoins);
    // Sets the selection instead of toggling it, and only after the stock has grown: from 0 with
    // `AmountOnCoins` 3, the count is 3 and the power-up ends up selected.
    Select(IsInInventory());
    Invoke(successfulCallback);
}

// Pays out the ad's amount without touching coins. It takes no success callback, so the caller
// invokes its own afterwards.
void BasePowerup::OnRVWatched() {
    AddInventory(GameItemSource::RV, _settings.AmountOnRV);
    Select(IsInInventory());
}

void BasePowerup::OpenShop() {
    Systems().LevelFlowSystem().LevelGameplayFlow().OnShopOpened();
    // Captures nothing, so it does not depend on this power-up when the shop closes.
    const auto onClose = [] { Systems().LevelFlowSystem().LevelGameplayFlow().OnShopClosed(); };
    Systems().FullScreenOffersFlowSystem().ResourceViewClicked({RewardType::Coin, false, NameOf(_type), onClose});
}

void BasePowerup::UpdateInventory(int count) {
    // `count` is negative for a deduction. The sum is made in double, which holds the sum of two
    // ints exactly, so the addition itself cannot overflow.
    _inventory.SetValue(TruncateToInt(static_cast<double>(Count()) + count));
}

void BasePowerup::AddInventory(GameItemSource powerupSource, int count) {
    Systems().UserJourneySystem().PowerUpEarned(powerupSource, _type, count);
    UpdateInventory(count);
}

void BasePowerup::DeductInventory(int count) {
    Systems().UserJourneySystem().PowerUpUsed(_type, count);
    UpdateInventory(-count);
    Systems().AnalyticsSystem().LogPowerupUsed(NameOf(_type));
}

void BasePowerup::LogStreakUse() const {
    Systems().AnalyticsSystem().LogUIInteraction("gameplay", "powerup_use", "powerup_" + NameOf(_type), "streak");
}

void BasePowerup::Select(bool isSelected) {
    _isBoosterSelected = isSelected;
    Invoke(_onBoosterExecutionViewClosed, isSelected);
}

} // namespace velkit
