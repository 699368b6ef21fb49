#pragma once

#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Currency/CurrencyType.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

class CurrencyView;

/// The balance of one currency, stored at every change.
class BaseCurrencySystem : public Object {
public:
    velkit::CurrencyType CurrencyType() const { return _currency; }

    void Initialize() { LoadState(); }
    void LoadState() { TotalAmount = _currencyDB.GetValue(); }
    void SaveState() { _currencyDB.SetValue(TotalAmount); }

    virtual void Add(int value, GameItemSource currencySource);
    virtual void Deduct(int value, CurrencySink currencySink);
    bool HaveSufficientCurrency(int minAmount) const { return TotalAmount >= minAmount; }

    /// The balance just before the most recent addition of this run.
    int LastTotalAmount = 0;
    int TotalAmount = 0;
    /// The counter that animates changes at the moment.
    Ref<CurrencyView> CurrencyViewOnTop;

protected:
    BaseCurrencySystem(velkit::CurrencyType currency, std::string_view key) : _currency(currency), _currencyDB(key) {}

private:
    void Change(std::int64_t amount);

    velkit::CurrencyType _currency;
    DBInt _currencyDB;
};

/// Coins, whose comings and goings are written in the player's journey.
class CoinSystem : public BaseCurrencySystem {
public:
    CoinSystem() : BaseCurrencySystem(CurrencyType::Coin, "Coins") {}

    void Add(int value, GameItemSource currencySource) override;
    void Deduct(int value, CurrencySink currencySink) override;
};

class CashSystem : public BaseCurrencySystem {
public:
    CashSystem() : BaseCurrencySystem(CurrencyType::Cash, "Cash") {}
};

/// What the world meta is built with.
class MetaCurrency : public BaseCurrencySystem {
public:
    MetaCurrency() : BaseCurrencySystem(CurrencyType::MetaCurrency, "MetaCurrency") {}
};

} // namespace velkit
