#pragma once

#include "Velkit/IAPOffers/OfferKind.h"

namespace velkit {

// The kinds that have no state: what they sell can be bought again and again.

/// The shop's bundles.
class ConstantOfferSystem final : public OfferKind<> {
public:
    ConstantOfferSystem() : OfferKind(velkit::OfferType::Constant) {}
};

struct LevelFailOfferConfig : OfferSystemConfig {
    int LevelFailOfferPriority = 0;
    /// Positions in OffersData.
    std::vector<int> LevelFailOffers;
    RECORD_FIELDS_WITH_BASE(OfferSystemConfig, LevelFailOfferPriority, LevelFailOffers);
};

/// The offers under the revive popup.
class LevelFailOfferSystem final : public OfferKind<LevelFailOfferConfig> {
public:
    LevelFailOfferSystem() : OfferKind(velkit::OfferType::LevelFail) {}

    OfferCards GetLevelFailOffers() override { return CardsAt(_config.LevelFailOffers); }
    int LevelFailOfferPriority() const override { return _config.LevelFailOfferPriority; }
};

struct LivesOfferConfig : OfferSystemConfig {
    int LifeDeductionOfferPriority = 0;
    RECORD_FIELDS_WITH_BASE(OfferSystemConfig, LifeDeductionOfferPriority);
};

/// The offers under the lives popup.
class LivesOfferSystem final : public OfferKind<LivesOfferConfig> {
public:
    LivesOfferSystem() : OfferKind(velkit::OfferType::Lives) {}

    OfferCards GetLifeDeductionOffers() override { return AllCards(); }
    int LifeDeductionOfferPriority() const override { return _config.LifeDeductionOfferPriority; }

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext /*context*/) override {
        NotifyIAPPurchase();
        return IAPPurchaseResponseData(HasAvailableOffers());
    }
};

} // namespace velkit
