#pragma once

#include "Velkit/IAP/IIAPListener.h"

namespace velkit {

/// Whoever started a store purchase.
class IIAPPurchaser : public IIAPListener {
public:
    /// A success with nothing to grant: the player has bought this before, and still owns it.
    virtual void PurchaseAlreadyOwned() = 0;
};

/// Runs store purchases.
class IIAPLifeCycleListener {
public:
    virtual ~IIAPLifeCycleListener() = default;

    virtual void PurchaseProduct(const std::string& productId, IIAPPurchaser& listener,
                                 const IAPInteractionData& data) = 0;
};

} // namespace velkit
