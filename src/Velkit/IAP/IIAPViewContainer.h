#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Rewards/GameReward.h"

namespace velkit {

/// A screen that holds buy cards.
class IIAPViewContainer {
public:
    virtual ~IIAPViewContainer() = default;

    /// `position` is the card's, in the world. A store purchase's rewards are granted just after this call.
    virtual void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) = 0;
    /// Opens `PurchaseFailedView` over the screen, which stays as it is.
    virtual void PurchaseFail();
};

} // namespace velkit
