#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace velkit {

NAMED_ENUM(IAPInteractionContext, Market, FullScreenOffer, LevelEnd, LivesPopUp);

/// Where a purchase was started.
struct IAPInteractionData {
    velkit::IAPInteractionContext IAPInteractionContext = velkit::IAPInteractionContext::Market;
    /// The name of the trigger that led to the screen.
    std::string IAPOfferTriggerContext;
};

} // namespace velkit
