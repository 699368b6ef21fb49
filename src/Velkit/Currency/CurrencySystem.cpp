/*
 * Routes each request to the balance of its currency, then tells the subscribed counters. The
 * balance is changed and saved before the notice goes out, so a counter that reads it back gets
 * the new total.
 */
#include "Velkit/Currency/CurrencySystem.h"

#include "Velkit/Currency/CurrencyView.h"

namespace velkit {

CurrencySystem::CurrencySystem() {
    // Every CurrencyType needs its entry here, because Balance throws for one that is missing.
    _currencyDict[CurrencyType::Cash] = std::make_unique<CashSystem>();
    _currencyDict[CurrencyType::Coin] = std::make_unique<CoinSystem>();
    _currencyDict[CurrencyType::MetaCurrency] = std::make_unique<MetaCurrency>();
}

void CurrencySystem::Initialize() {
    // Counters have to subscribe after this, and those from before a reload are dropped.
    _stateSubscription.ClearAll();
    for (const auto& [type, balance] : _currencyDict) {
        balance->Initialize();
    }
}

void CurrencySystem::AddCurrency(CurrencyType currency, int amountToAdd, GameItemSource currencySource) {
    Balance(currency).Add(amountToAdd, currencySource);
    // With 100 coins and 20 added, the total is already 120 while 100 is sent as the last total.
    // The counter on top can thus start at 100 and count up as coins land; the others show 120 at
    // once.
    _stateSubscription.Notify(&ICurrencyUpdated::OnCurrencyUpdated, currency, LastCurrency(currency),
                              CurrencyViewOnTop(currency));
}

void CurrencySystem::DeductCurrency(CurrencyType currency, int amountToDeduct, CurrencySink currencySink) {
    Balance(currency).Deduct(amountToDeduct, currencySink);
    // Nothing flies after a deduction, so no counter may hold back the new balance.
    _stateSubscription.Notify(&ICurrencyUpdated::OnCurrencyUpdated, currency, LastCurrency(currency), nullptr);
}

int CurrencySystem::GetCurrency(CurrencyType currency) const {
    return Balance(currency).TotalAmount;
}

int CurrencySystem::LastCurrency(CurrencyType currency) const {
    return Balance(currency).LastTotalAmount;
}

bool CurrencySystem::HaveSufficientCurrency(CurrencyType currency, int minAmount) const {
    return Balance(currency).HaveSufficientCurrency(minAmount);
}

CurrencyView* CurrencySystem::CurrencyViewOnTop(CurrencyType currency) const {
    return Balance(currency).CurrencyViewOnTop.Get();
}

void CurrencySystem::UpdateCurrencyViewOnTop(CurrencyType currency, CurrencyView& currencyView) {
    Balance(currency).CurrencyViewOnTop = currencyView;
}

} // namespace velkit
