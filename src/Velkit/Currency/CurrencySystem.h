/*
 * Keeps the balances by currency and the list of listeners to their changes. Additions and
 * deductions go through the two currency methods, which change the balance first and notify
 * second; the read methods only forward to the balance.
 */
#pragma once

#include "Velkit/Currency/BaseCurrencySystem.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Kit.h"

#include <map>
#include <memory>

namespace velkit {

/// Holds one balance per currency, and tells the counters when one changes.
class CurrencySystem : public Object, public ICurrencySystem {
public:
    CurrencySystem();

    void Initialize() override;
    void AddCurrency(CurrencyType currency, int amountToAdd, GameItemSource currencySource) override;
    void DeductCurrency(CurrencyType currency, int amountToDeduct, CurrencySink currencySink) override;
    int GetCurrency(CurrencyType currency) const override;
    int LastCurrency(CurrencyType currency) const override;
    bool HaveSufficientCurrency(CurrencyType currency, int minAmount) const override;

    CurrencyView* CurrencyViewOnTop(CurrencyType currency) const override;
    void UpdateCurrencyViewOnTop(CurrencyType currency, CurrencyView& currencyView) override;
    velkit::StateSubscription<ICurrencyUpdated>& StateSubscription() override { return _stateSubscription; }

    // Throws std::out_of_range for a currency without an entry. The result can be changed although
    // the method is const, and a change made directly through it notifies no counter.
    BaseCurrencySystem& Balance(CurrencyType currency) const { return *_currencyDict.at(currency); }

private:
    // Held by pointer, so that CoinSystem's overrides of Add and Deduct are the ones that run.
    std::map<CurrencyType, std::unique_ptr<BaseCurrencySystem>> _currencyDict;
    velkit::StateSubscription<ICurrencyUpdated> _stateSubscription;
};

} // namespace velkit
