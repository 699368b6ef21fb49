#include "Velkit/Currency/CurrencySystem.h"

namespace velkit {

void CurrencySystem::Initialize() {
    // TODO(Currency)
}

void CurrencySystem::AddCurrency(CurrencyType currency, int amountToAdd, GameItemSource /*currencySource*/) {
    // TODO(Currency)
    _lastCoins = _coins;
    _coins += (currency == CurrencyType::Coin ? amountToAdd : 0);
}

void CurrencySystem::DeductCurrency(CurrencyType currency, int amountToDeduct, CurrencySink /*currencySink*/) {
    // TODO(Currency)
    _coins += (currency == CurrencyType::Coin ? -amountToDeduct : 0);
}

int CurrencySystem::GetCurrency(CurrencyType currency) const {
    // TODO(Currency)
    return currency == CurrencyType::Coin ? _coins : 0;
}

int CurrencySystem::LastCurrency(CurrencyType currency) const {
    // TODO(Currency)
    return currency == CurrencyType::Coin ? _lastCoins : 0;
}

bool CurrencySystem::HaveSufficientCurrency(CurrencyType currency, int minAmount) const {
    // TODO(Currency)
    return GetCurrency(currency) >= minAmount;
}

} // namespace velkit
