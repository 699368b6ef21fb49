/*
 * Groups the configured single packs by reward type in Initialize and passes each of the other
 * offer questions on to the offers system, keeping no copy of the answers.
 */
#include "Velkit/Market/MarketSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"

namespace velkit {

void MarketSystem::Initialize() {
    // Clearing first keeps a second call from listing each pack twice.
    _packOfAllTypes.clear();
    for (const PacksData& pack : _config.Packs) {
        const IAPData& entry = IAPCatalogue::Get().Entry(pack.Data);
        // A pack with one reward is filed under that reward's type; one with two rewards, or none,
        // is left out.
        if (entry.Rewards.size() == 1) {
            // Packs of a type keep their config order. The address passed points into
            // _config.Packs, so that vector must not change while it may be in use.
            _packOfAllTypes[entry.Rewards.front().RewardType].push_back({&entry, *this, &pack.ViewConfig});
        }
    }
}

BaseIAPViewData MarketSystem::GetRemoveAdsOffer() const {
    return Systems().IAPOffersSystem().GetRemoveAdsOffer();
}

BaseIAPViewData MarketSystem::GetNoAdsBundleOffer() const {
    return Systems().IAPOffersSystem().GetNoAdsBundleOffer();
}

OfferCards MarketSystem::GetAvailableOffers() const {
    return Systems().IAPOffersSystem().GetAvailableMarketBundles();
}

BaseIAPViewData MarketSystem::GetDailyGift() const {
    return Systems().IAPOffersSystem().GetFreeDailyOffer();
}

BaseIAPViewData MarketSystem::GetRVOffer() const {
    return Systems().IAPOffersSystem().GetRVOffer();
}

BaseIAPViewData MarketSystem::GetLimitedMarketOffer() const {
    return Systems().IAPOffersSystem().GetLimitedMarketOffer();
}

OfferCards MarketSystem::GetBattlePassOffer() const {
    return Systems().IAPOffersSystem().GetBattlePassOffer();
}

BaseIAPViewData MarketSystem::GetOneTimeOffer() const {
    return Systems().IAPOffersSystem().GetOneTimeOffer();
}

} // namespace velkit
