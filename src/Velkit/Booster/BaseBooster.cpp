/*
 * Takes a booster from a tap to its use. A tap arms it from stock, buys one with coins or opens
 * the buy popup; arming tells the booster system, opens the execution view if the settings ask for
 * it, and runs the callback stored by the tap. After that the use is either declined, or framed by
 * BeginExecution and CompleteExecution, with one flag marking the time between them.
 */
#include "Velkit/Booster/BaseBooster.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Booster/BoosterViewModels.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Gameplay/GameBackgroundSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/UI/IUISystem.h"

namespace velkit {

// The names are keys of saved values, so a different NameOf for a type would leave its saved stock
// and flags unread.
BaseBooster::BaseBooster(velkit::BoosterType type, BoosterSettings settings)
    : _boosterType(type), _settings(std::move(settings)), _inventory(NameOf(type) + "Inventory"),
      _dbBoosterTutorialShown(TutorialShownKey(type)), _dbBoosterUnlockPopupShown(NameOf(type) + "UnlockPopupShown") {}

bool BaseBooster::IsUnlocked() const {
    return Systems().LevelSystem().MaxUnlockedLevelForView() >= _settings.UnlockingLevel;
}

bool BaseBooster::CanBuyBooster(int cost) {
    return Systems().CurrencySystem().HaveSufficientCurrency(CurrencyType::Coin, cost);
}

bool BaseBooster::IsBoughtDirectly() const {
    // Where the popup is disabled this holds even without enough coins, and the purchase then
    // leads to the shop. Otherwise direct buying must be both enabled and affordable.
    return !_settings.CanShowPurchasePopup || (_settings.CanForcePurchaseFromCoins && CanBuySingleBooster());
}

void BaseBooster::OnBoosterClick(Action rejectedCallback, Action showBoosterCallback) {
    // Armed again before its first use lands, it would use the same stock twice.
    if (_isExecuting || Systems().BoostersSystem().IsBoosterActive() == _boosterType) {
        return;
    }
    // Stored after the check above, so a refused tap does not replace the callbacks of the use in
    // progress.
    _onBoosterExecutionViewClosed = std::move(rejectedCallback);
    _showBoosterCallback = std::move(showBoosterCallback);
    if (IsInInventory()) {
        MoveToExecutionState();
    } else if (IsBoughtDirectly()) {
        TryPurchaseBooster(true);
    } else {
        ShowBuyBoosterPopup();
    }
}

void BaseBooster::ShowBuyBoosterPopup() {
    Systems().UISystem().ShowView({Views::BuyBoosterPopup, BuyBoosterPopupData{*this}});
}

void BaseBooster::TryPurchaseBooster(bool isSingleBoosterPurchase) {
    if (!IsInInventory()) {
        BuyFromCoins(isSingleBoosterPurchase);
    }
    // Asked again because the purchase may have ended in the shop; with the stock still empty,
    // nothing is armed.
    if (IsInInventory()) {
        MoveToExecutionState();
    }
}

void BaseBooster::BuyFromCoins(bool isSingleBoosterPurchase) {
    if (_settings.IsInfinite) {
        return;
    }
    const int price = isSingleBoosterPurchase ? _settings.CostPerBooster : _settings.Cost;
    if (!CanBuyBooster(price)) {
        // The flag also tells the shop that it was opened directly: a single purchase comes from a
        // tap on the bar, with no popup beneath.
        OpenShop(isSingleBoosterPurchase);
        return;
    }
    const int amount = isSingleBoosterPurchase ? 1 : _settings.AmountOnCoins;
    Systems().CurrencySystem().DeductCurrency(CurrencyType::Coin, price, _settings.CurrencySinkType);
    AddInInventory(GameItemSource::Coin, amount);
    Systems().AnalyticsSystem().LogCoinEconomyEvent(NameOf(_boosterType), "booster", amount, "game_hud", price);
}

void BaseBooster::OnRVWatched() {
    AddInInventory(GameItemSource::RV, _settings.AmountOnRv);
    if (IsInInventory()) {
        MoveToExecutionState();
    }
}

void BaseBooster::AddInInventory(GameItemSource boosterSource, int amount) {
    Systems().UserJourneySystem().BoosterEarned(boosterSource, _boosterType, amount);
    UpdateInventory(amount);
}

void BaseBooster::UseFromInventory() {
    // Keeps the stock from falling below zero, and leaves an infinite booster's stock as it is.
    if (Inventory() > 0 && !_settings.IsInfinite) {
        UpdateInventory(-1);
    }
}

void BaseBooster::UpdateInventory(int amount) {
    // Added as doubles, since an int sum past the limit would be undefined. The event follows the
    // new value, so its listeners read the updated stock.
    _inventory.SetValue(TruncateToInt(static_cast<double>(Inventory()) + amount));
    EventManager::DoFireUpdateBoosterInventoryEvent();
}

void BaseBooster::MoveToExecutionState() {
    // The system is told first, so that what the callback starts can ask it for the active
    // booster, as BoostersView::OnShowBooster does.
    _boosterController->BoosterMovedToExecutionState(*this);
    TryOpenBoosterExecutionView();
    Invoke(_showBoosterCallback);
}

void BaseBooster::TryOpenBoosterExecutionView() {
    if (!_settings.OpenBoosterExecutionView) {
        return;
    }
    EventManager::DoFireActivateBoosterExecutionView(_boosterType);
    const BoostersExecutionViewData data{_boosterType, _settings.CanCloseApplicationView, *this};
    Systems().UISystem().ShowView({Views::BoosterExecutionView, data});
    Systems().GameBackgroundSystem().SetBGToSelectedState();
}

// BeginExecution calls this for boosters that opened no view as well. The button is redrawn first,
// and the event with None withdraws the one sent on opening.
void BaseBooster::HideBoosterExecutionView() {
    UpdateBoosterView();
    Systems().UISystem().HideView(Views::BoosterExecutionView);
    EventManager::DoFireActivateBoosterExecutionView(BoosterType::None);
    Systems().GameBackgroundSystem().SetBGToDefault();
}

// Arming takes nothing from the stock, so a booster bought on the way here is kept.
void BaseBooster::OnBoosterUseDeclined() {
    HideBoosterExecutionView();
    _boosterController->BoosterExecutionDeclined(*this);
}

void BaseBooster::BeginExecution() {
    // From here until CompleteExecution or StopProduction, OnBoosterClick turns taps away.
    _isExecuting = true;
    HideBoosterExecutionView();
    TutorialCompleted();
    Systems().UserJourneySystem().BoosterUsed(_boosterType, 1);
}

void BaseBooster::CompleteExecution(const Action& appliedCallback) {
    // A second completion, or one arriving after StopProduction, ends here without a log entry or
    // a report. The flag is cleared before the calls below, so they find the booster idle.
    if (!std::exchange(_isExecuting, false)) {
        return;
    }
    Systems().AnalyticsSystem().LogPowerupUsed(NameOf(_boosterType));
    _boosterController->BoosterExecutionComplete(*this);
    Invoke(appliedCallback);
}

} // namespace velkit
