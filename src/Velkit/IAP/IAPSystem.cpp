/*
 * Holds the one purchase that is open and routes the store's outcomes to it. PurchaseProduct fills
 * _iAPInProcess, PurchaseProcessed leaves it in place, and PurchaseSucceeded or PurchaseFailed
 * empties it and returns where the purchase was started. Restored and recovered products have no
 * open purchase and go to the offers system instead.
 */
#include "Velkit/IAP/IAPSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/IAPOffers/Kinds/RemoveAdsOfferSystem.h"

namespace velkit {

void IAPSystem::Initialize() {
    _iAPStore.Initialize(*this);
}

void IAPSystem::FetchProductInfo(const std::string& productId, ProductCallback callback) {
    _iAPStore.OnFetchProductEvent(productId, std::move(callback));
}

void IAPSystem::PurchaseProduct(const std::string& productId, IIAPPurchaser& listener, const IAPInteractionData& data) {
    // Set before the store is called, since the store can fail the purchase within that call and
    // needs the listener then.
    _iAPInProcess = {productId, listener, data};
    _iAPStore.PurchaseProduct(productId);
}

bool IAPSystem::IsPurchaseOpen(std::string_view productId) const {
    return _iAPInProcess.IAPListener && _iAPInProcess.ProductId == productId;
}

void IAPSystem::PurchaseRestored(const std::string& productId) {
    // Matches a part of the id, so "remove_ads_2" counts as well; other ids are ignored.
    if (productId.find("remove_ads") != std::string::npos || productId.find("noads_bundle") != std::string::npos) {
        Systems().IAPOffersSystem().Get<RemoveAdsOfferSystem>().RemoveAdsPurchased();
    }
}

void IAPSystem::PurchaseRecovered(const std::string& productId) {
    Systems().IAPOffersSystem().PurchaseRecovered(productId);
}

IAPInteractionData IAPSystem::PurchaseSucceeded(IAPRecordStatus status) {
    // Emptied before the listener is called, so a purchase that the listener starts in its answer
    // is not wiped. With nothing open, the data returned is empty.
    const IAPInProcessData open = std::exchange(_iAPInProcess, {});
    if (open.IAPListener && status == IAPRecordStatus::RewardClaimed) {
        open.IAPListener->PurchaseAlreadyOwned();
    } else if (open.IAPListener) {
        open.IAPListener->PurchaseSucceeded(open.IAPInteractionData.IAPInteractionContext);
    }
    return open.IAPInteractionData;
}

IAPInteractionData IAPSystem::PurchaseFailed() {
    const IAPInProcessData open = std::exchange(_iAPInProcess, {});
    if (open.IAPListener) {
        open.IAPListener->PurchaseFailed();
    }
    return open.IAPInteractionData;
}

std::optional<IAPInteractionData> IAPSystem::PurchaseProcessed() {
    if (!_iAPInProcess.IAPListener) {
        return std::nullopt;
    }
    _iAPInProcess.IAPListener->PurchaseProcessed();
    return _iAPInProcess.IAPInteractionData;
}

} // namespace velkit
