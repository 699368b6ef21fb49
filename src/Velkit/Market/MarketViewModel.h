#pragma once

#include "Velkit/Kit.h"

#include <string>

namespace velkit {

/// The model of the shop screen.
struct MarketViewModel {
    /// May be empty.
    Action OnHiddenCallback{};
    std::string IAPOfferTriggerContext{};
    bool IsOpenFromMainMenu = false;
};

} // namespace velkit
