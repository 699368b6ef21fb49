/*
 * Declares the shop's stock and the config it comes from. The config is loaded on construction,
 * but the packs stay empty until Initialize has grouped them.
 */
#pragma once

#include "Velkit/Market/IMarketSystem.h"

namespace velkit {

struct PacksData {
    /// The name of the catalogue entry.
    std::string Data;
    BaseIAPViewConfig ViewConfig;
    RECORD_FIELDS(Data, ViewConfig);
};

struct MarketSystemConfig {
    std::vector<PacksData> Packs;
    RECORD_FIELDS(Packs);
};

/// Owns the shop's single packs, and asks the offer registry for the rest.
class MarketSystem : public Object, public IMarketSystem, public IIAPListener {
public:
    // Run this before the market view is initialised, as the view builds its pack sections from
    // the packs only once.
    void Initialize();

    // The reference is to the member itself, so another Initialize changes what its holder sees.
    const Packs& GetMarketPacks() const override { return _packOfAllTypes; }
    BaseIAPViewData GetRemoveAdsOffer() const override;
    BaseIAPViewData GetNoAdsBundleOffer() const override;
    std::vector<BaseIAPViewData> GetAvailableOffers() const override;
    BaseIAPViewData GetDailyGift() const override;
    BaseIAPViewData GetRVOffer() const override;
    BaseIAPViewData GetLimitedMarketOffer() const override;
    std::vector<BaseIAPViewData> GetBattlePassOffer() const override;
    BaseIAPViewData GetOneTimeOffer() const override;

    // Answers true whatever the context and changes nothing in this class.
    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext /*context*/) override {
        return IAPPurchaseResponseData(true);
    }

private:
    MarketSystemConfig _config = LoadConfig<MarketSystemConfig>("MarketSystem");
    Packs _packOfAllTypes;
};

} // namespace velkit
