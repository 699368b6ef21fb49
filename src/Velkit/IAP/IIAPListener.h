#pragma once

#include "Velkit/IAP/BaseIAPViewConfig.h"
#include "Velkit/IAP/IAPData.h"
#include "Velkit/IAP/IAPInteractionData.h"

namespace velkit {

class IIAPListener;

/// What a buy card shows. Without a listener it stands for "no offer".
struct BaseIAPViewData {
    const IAPData* MonetizationData = nullptr;
    Ref<IIAPListener> IAPListener{};
    const BaseIAPViewConfig* IAPViewConfigs = nullptr;
    /// Seconds until the offer ends or comes back; 0 when it has no timer.
    std::int64_t TimeLeft = 0;
    int LimitLeft = 0;

    bool IsOffer() const { return static_cast<bool>(IAPListener); }
};

/// An owner's answer to a purchase.
struct IAPPurchaseResponseData {
    explicit IAPPurchaseResponseData(bool isAvailable = true) : IsIAPAvailable(isAvailable) {}
    IAPPurchaseResponseData(const BaseIAPViewData& viewData, bool isAvailable)
        : IsIAPAvailable(isAvailable), CanUpdateIAPViewData(true), IAPViewData(viewData) {}

    /// Whether the card may stay.
    bool IsIAPAvailable;
    bool CanUpdateIAPViewData = false;
    BaseIAPViewData IAPViewData;
};

/// The owner of an offer.
class IIAPListener {
public:
    virtual ~IIAPListener() = default;

    virtual IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) = 0;
    virtual void PurchaseFailed() {}
    virtual void PurchaseProcessed() {}
};

} // namespace velkit
