#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Market/IMarketSystem.h"

namespace velkit {

/// Groups the shop's packs.
class MarketSystem : public Object, public IMarketSystem {
public:
    void Initialize();
};

} // namespace velkit
