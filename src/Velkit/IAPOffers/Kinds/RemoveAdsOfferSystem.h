/*
 * Sells ad removal alone or as a bundle, with the ad system holding the record of the purchase.
 * The bundle switch starts in the config, is handed out as the remote default and is overwritten
 * by the remote value when that is read.
 */
#pragma once

#include "Velkit/IAPOffers/OfferKind.h"

namespace velkit {

struct RemoveAdsOfferConfig : OfferSystemConfig {
    bool CanShowNoAdsBundle = true;
    RECORD_FIELDS_WITH_BASE(OfferSystemConfig, CanShowNoAdsBundle);
};

struct RemoveAdsOfferSystemRemoteData : BaseOfferSystemRemoteData {
    bool CanShowNoAdsBundle = true;
    RECORD_FIELDS_WITH_BASE(BaseOfferSystemRemoteData, CanShowNoAdsBundle);
};

/// Its first offer is ad removal, and its second the no-ads bundle. Either ends both.
class RemoveAdsOfferSystem final : public OfferKind<RemoveAdsOfferConfig, RemoveAdsOfferSystemRemoteData> {
public:
    RemoveAdsOfferSystem() : OfferKind(velkit::OfferType::RemoveAds) {}

    bool HasAvailableOffers() override;
    // Returns its cards even after a purchase, so ask HasAvailableOffers() first, as the registry
    // does for the shop.
    OfferCards GetCurrentAvailableOffers() override { return AllCards(0, 1); }
    FullScreenOfferData GetFullScreenOffer() override { return OwnFullScreenOffer(); }
    bool CanShowNoAdsBundle() const { return _config.CanShowNoAdsBundle; }

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;
    // The context is a mere placeholder, since this kind's PurchaseSucceeded() ignores it.
    void RemoveAdsPurchased() { PurchaseSucceeded(IAPInteractionContext::Market); }

private:
    void InitializeDefaultValues(RemoveAdsOfferSystemRemoteData& defaults) const override;
    void ReadDataFromCloud(const RemoveAdsOfferSystemRemoteData& data) override;
};

} // namespace velkit
