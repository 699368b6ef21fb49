#pragma once

#include "Velkit/IAP/IAPData.h"

namespace velkit {

/// A buy card that waits for the outcome of its purchase.
class IIAPResponse {
public:
    virtual ~IIAPResponse() = default;

    virtual void PurchaseSucceeded() = 0;
    virtual void PurchaseFailed() = 0;
    virtual void PurchaseProcessed() = 0;
};

struct IAPPurchaseRequestData {
    Ref<IIAPResponse> IAPResponse;
    const IAPData* MonetizationData = nullptr;
};

} // namespace velkit
