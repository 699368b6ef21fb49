#pragma once

#include "Velkit/IAPOffers/OfferType.h"
#include "Velkit/Kit.h"
#include "Velkit/UI/Views.h"

namespace velkit {

/// Which offer, and which view shows it.
struct FullScreenOfferData {
    velkit::OfferType OfferType = velkit::OfferType::None;
    Views ViewType = Views::MainMenu;
};

NAMED_ENUM(FullScreenOfferContext, Default, LoadHomeOnInitialize);

/// Whoever opened a full-screen offer. It hears one of the two.
class IFullScreenOfferListener {
public:
    virtual ~IFullScreenOfferListener() = default;

    virtual void OfferPurchased() = 0;
    virtual void OfferClosed() = 0;
};

/// The model of every full-screen offer view.
struct FullScreenOfferViewData {
    velkit::OfferType OfferType = velkit::OfferType::None;
    FullScreenOfferContext Context = FullScreenOfferContext::Default;
    std::string IAPOfferTriggerContext{};
    /// May be null.
    Ref<IFullScreenOfferListener> FullScreenOfferListener{};
};

} // namespace velkit
