#pragma once

#include "Velkit/Currency/CurrencyType.h"

namespace velkit {

class CurrencyView;

/// Hears every change of a balance.
class ICurrencyUpdated {
public:
    virtual ~ICurrencyUpdated() = default;

    /// `currencyView` is the counter on top, which will count an addition up; it is null for a deduction.
    virtual void OnCurrencyUpdated(CurrencyType currency, int lastTotalAmount, CurrencyView* currencyView) = 0;
};

} // namespace velkit
