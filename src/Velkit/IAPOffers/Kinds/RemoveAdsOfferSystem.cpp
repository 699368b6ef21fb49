/*
 * Ends the sale of both offers through the ad system's purchase state, and lets remote data switch
 * the bundle on or off.
 */
#include "Velkit/IAPOffers/Kinds/RemoveAdsOfferSystem.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {

bool RemoveAdsOfferSystem::HasAvailableOffers() {
    return OfferKind::HasAvailableOffers() && !Systems().AdSystem().IsRemoveAdsPurchased();
}

IAPPurchaseResponseData RemoveAdsOfferSystem::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    NotifyIAPPurchase();
    // This is what takes the offers off sale: HasAvailableOffers() reads the ad system's state,
    // and nothing is stored here.
    Systems().AdSystem().RemoveAdsPurchased();
    return IAPPurchaseResponseData(false);
}

void RemoveAdsOfferSystem::InitializeDefaultValues(RemoveAdsOfferSystemRemoteData& defaults) const {
    defaults.CanShowNoAdsBundle = _config.CanShowNoAdsBundle;
}

void RemoveAdsOfferSystem::ReadDataFromCloud(const RemoveAdsOfferSystemRemoteData& data) {
    _config.CanShowNoAdsBundle = data.CanShowNoAdsBundle;
}

} // namespace velkit
