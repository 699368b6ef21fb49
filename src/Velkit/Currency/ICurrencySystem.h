#pragma once

#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Currency/CurrencyType.h"
#include "Velkit/Currency/ICurrencyUpdated.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

/// The player's balances. Nothing clamps them: callers ask HaveSufficientCurrency before they deduct.
class ICurrencySystem {
public:
    virtual ~ICurrencySystem() = default;

    virtual void Initialize() = 0;
    virtual void AddCurrency(CurrencyType currency, int amountToAdd, GameItemSource currencySource) = 0;
    virtual void DeductCurrency(CurrencyType currency, int amountToDeduct, CurrencySink currencySink) = 0;
    virtual int GetCurrency(CurrencyType currency) const = 0;
    /// The balance just before the most recent addition.
    virtual int LastCurrency(CurrencyType currency) const = 0;
    virtual bool HaveSufficientCurrency(CurrencyType currency, int minAmount) const = 0;

    /// The counter that animates changes of a currency. A counter puts itself on top whenever it is shown.
    virtual CurrencyView* CurrencyViewOnTop(CurrencyType currency) const = 0;
    virtual void UpdateCurrencyViewOnTop(CurrencyType currency, CurrencyView& currencyView) = 0;
    virtual velkit::StateSubscription<ICurrencyUpdated>& StateSubscription() = 0;
};

} // namespace velkit
