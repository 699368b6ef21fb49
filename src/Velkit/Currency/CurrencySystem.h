#pragma once

#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Currency/CurrencyType.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"

namespace velkit {

/// Holds one balance per currency.
class CurrencySystem : public Object, public ICurrencySystem {
public:
    void Initialize() override;
    void AddCurrency(CurrencyType currency, int amountToAdd, GameItemSource currencySource) override;
    void DeductCurrency(CurrencyType currency, int amountToDeduct, CurrencySink currencySink) override;
    int GetCurrency(CurrencyType currency) const override;
    int LastCurrency(CurrencyType currency) const override;
    bool HaveSufficientCurrency(CurrencyType currency, int minAmount) const override;

private:
    int _coins = 0;
    int _lastCoins = 0;
};

} // namespace velkit
