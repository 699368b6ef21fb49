#pragma once

#include "Velkit/IAPOffers/BaseOfferSystem.h"

namespace velkit {

/// The registry of the ten kinds of offer. Where there is no offer, a query answers with empty data.
class IAPOffersSystem : public Object, public IPreInitializor {
public:
    IAPOffersSystem();

    void PreInitialize() override;
    void Initialize();

    const std::vector<std::unique_ptr<BaseOfferSystem>>& OffersSystems() const { return _offersSystem; }
    /// Throws for `None`.
    BaseOfferSystem& GetOffer(OfferType type) const;
    /// The system of a class in Kinds/.
    template <class Kind> Kind& Get() const {
        for (const auto& system : _offersSystem) {
            if (auto* kind = dynamic_cast<Kind*>(system.get())) {
                return *kind;
            }
        }
        throw ArgumentError("This kind of offer is not registered");
    }

    bool HasAvailableOffer(OfferType type) const { return GetOffer(type).HasAvailableOffers(); }
    /// Tells the product's owner of a purchase that no card waited for.
    void PurchaseRecovered(std::string_view productId) const;

    /// The starter while it has a pack on sale; after that the rotating offer, once the starter is unlocked.
    OfferType GetAvailableLimitedOfferType();
    bool HasLimitedOfferAvailable() { return GetAvailableLimitedOfferType() != OfferType::None; }

    // The shop
    BaseIAPViewData GetLimitedMarketOffer();
    BaseIAPViewData GetOneTimeOffer() const;
    OfferCards GetAvailableMarketBundles() const { return OffersOnSale(OfferType::Constant); }
    BaseIAPViewData GetFreeDailyOffer() const { return OfferOnSale(OfferType::Free); }
    BaseIAPViewData GetRVOffer() const { return OfferOnSale(OfferType::RV); }
    BaseIAPViewData GetRemoveAdsOffer() const { return OfferOnSale(OfferType::RemoveAds); }
    BaseIAPViewData GetNoAdsBundleOffer() const;
    /// Whether or not the shop may sell it.
    BaseIAPViewData GetNoAdsBundleOfferDirectly() const { return OfferOnSale(OfferType::RemoveAds, 1); }
    OfferCards GetBattlePassOffer() const { return GetOffer(OfferType::BattlePassOffer).GetCurrentAvailableOffers(); }

    // The carousels
    BaseIAPViewData GetLevelFailOffer() const;
    OfferCards GetLevelFailOffers() const;
    OfferCards GetLifeDeductionOffers() const;

    // Full-screen offers
    std::vector<FullScreenOfferData> GetAutoFullScreenOffersToShow() const;
    void AutoFullScreenOfferShown(OfferType type) const { GetOffer(type).AutoFullScreenOfferShown(); }
    FullScreenOfferData GetLimitedFullScreenOffer();
    FullScreenOfferData GetContextualFullScreenOffer(RewardType /*rewardType*/) { return GetLimitedFullScreenOffer(); }
    FullScreenOfferData GetRemoveAdsFullScreenOffer() const;

    // Home buttons
    void SetButtonListener(OfferType type, Ref<IFullScreenOfferButtonListener> listener) const;
    IAPOfferButtonData GetFullScreenOfferButtonData(OfferType type) const;
    IAPOfferButtonData GetLimitedFullScreenOfferButtonData();

private:
    OfferCards OffersOnSale(OfferType type) const;
    BaseIAPViewData OfferOnSale(OfferType type, std::size_t index = 0) const;
    OfferCards Carousel(OfferCards (BaseOfferSystem::*cards)(), int (BaseOfferSystem::*priority)() const) const;

    std::vector<std::unique_ptr<BaseOfferSystem>> _offersSystem;
    DBInt _lastLimitedOfferType{"LastLimitedOfferType"};
};

} // namespace velkit
