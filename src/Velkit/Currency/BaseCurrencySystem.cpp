#include "Velkit/Currency/BaseCurrencySystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Journey/UserJourneySystem.h"

namespace velkit {

void BaseCurrencySystem::Add(int value, GameItemSource /*currencySource*/) {
    LastTotalAmount = TotalAmount;
    Change(value);
}

void BaseCurrencySystem::Deduct(int value, CurrencySink /*currencySink*/) {
    Change(-static_cast<std::int64_t>(value));
}

void BaseCurrencySystem::Change(std::int64_t amount) {
    // Stops at the ends of the range, so that a fortune never wraps round into a debt.
    TotalAmount = TruncateToInt(static_cast<double>(TotalAmount + amount));
    SaveState();
}

void CoinSystem::Add(int value, GameItemSource currencySource) {
    BaseCurrencySystem::Add(value, currencySource);
    Systems().UserJourneySystem().CoinsEarned(currencySource, value);
}

void CoinSystem::Deduct(int value, CurrencySink currencySink) {
    BaseCurrencySystem::Deduct(value, currencySink);
    Systems().UserJourneySystem().CoinsUsed(currencySink, value);
}

} // namespace velkit
