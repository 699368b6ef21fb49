/*
 * Grants the removal of ads, either directly or from the store's records of a purchase, and keeps
 * it in a stored flag.
 */
#include "Velkit/Ads/RemoveAdsSystem.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAP/IAPCatalogue.h"
#include "Velkit/IAP/IAPSystem.h"

namespace velkit {
namespace {

std::vector<std::string> ProductsThatRemoveAds() {
    std::vector<std::string> ids;
    for (const IAPData& entry : IAPCatalogue::Get().IAPsData) {
        // A bundle counts too, as long as NoAds is among its rewards.
        if (std::ranges::count(entry.Rewards, RewardType::NoAds, &GameReward::RewardType) > 0) {
            ids.push_back(entry.ProductId());
        }
    }
    return ids;
}

} // namespace

void RemoveAdsSystem::RemoveAdsPurchased() {
    // Set before the banner is hidden, so that code run by the hiding already sees ads as removed.
    _adsState.SetValue(true);
    Systems().AdSystem().HideBannerAd({.Placement = "RemoveAdsPurchased",
                                       .InterstitialPlacement = InterstitialPlacement::Home,
                                       .CanShowOfferOnClose = true});
}

void RemoveAdsSystem::ValidateRemoveAds() {
    IAPStore& store = Systems().IAPSystem().Store();
    const std::vector<IAPRecord> records = store.GetRecords(ProductsThatRemoveAds());
    // Records are marked as claimed only when they granted the entitlement here. If it is already
    // held, they stay as they are.
    if (!IsPurchased() && !records.empty()) {
        RemoveAdsPurchased();
        store.UpdateRecordStatus(records, IAPRecordStatus::RewardClaimed);
    }
}

} // namespace velkit
