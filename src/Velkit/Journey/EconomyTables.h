#pragma once

#include "Velkit/Currency/CurrencySink.h"
#include "Velkit/Game/GameItemSource.h"
#include "Velkit/Kit.h"

namespace velkit {

/// How much of one kind of item (coins, a booster, a power-up) came from each source, or went to each sink.
template <class Cause> class EconomyTable {
public:
    void Add(Cause cause, int amount) { _amounts[cause] += amount; }
    void Reset() { _amounts.clear(); }
    const std::map<Cause, std::int64_t>& Amounts() const { return _amounts; }

private:
    std::map<Cause, std::int64_t> _amounts;
};

using SourceTable = EconomyTable<GameItemSource>;
using SinkTable = EconomyTable<CurrencySink>;

} // namespace velkit
