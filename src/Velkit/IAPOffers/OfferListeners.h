#pragma once

#include "Velkit/Kit.h"

namespace velkit {

NAMED_ENUM(OfferButtonType, RemoveAds, LimitedOffers);

/// Hears that an offer of one kind was bought.
class IIAPOfferPurchased {
public:
    virtual ~IIAPOfferPurchased() = default;
    virtual void IAPOfferPurchased() = 0;
};

/// The keeper of the home screen's offer buttons.
class IFullScreenOfferButtonListener {
public:
    virtual ~IFullScreenOfferButtonListener() = default;

    virtual void OffersFinised(OfferButtonType type) = 0;
    virtual void ShowLimitedOfferButton() = 0;
};

/// The open full-screen view of a kind, which a payload may change or end.
class IIAPFullScreenViewListener {
public:
    virtual ~IIAPFullScreenViewListener() = default;

    virtual void RefreshView() = 0;
    virtual void HideView() = 0;
};

} // namespace velkit
