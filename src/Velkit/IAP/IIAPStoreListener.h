#pragma once

#include "Velkit/IAP/IAPInteractionData.h"
#include "Velkit/IAP/IAPRecord.h"

namespace velkit {

/// What the store tells the rest of the game. Each outcome answers with where its purchase was started.
class IIAPStoreListener {
public:
    virtual ~IIAPStoreListener() = default;

    /// Whether a buy card waits for this product.
    virtual bool IsPurchaseOpen(std::string_view productId) const = 0;

    /// The player owns this non-consumable.
    virtual void PurchaseRestored(const std::string& productId) = 0;
    /// A transaction that nobody waited for has been granted from the catalogue.
    virtual void PurchaseRecovered(const std::string& productId) = 0;

    /// Grants the open purchase, unless `status` says that its transaction was granted before.
    virtual IAPInteractionData PurchaseSucceeded(IAPRecordStatus status) = 0;
    virtual IAPInteractionData PurchaseFailed() = 0;
    virtual std::optional<IAPInteractionData> PurchaseProcessed() = 0;
};

} // namespace velkit
