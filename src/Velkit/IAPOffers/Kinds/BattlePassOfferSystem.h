/*
 * Puts the pass into the shop and both carousels, with the config choosing the positions and
 * priorities for each carousel. Whichever list is asked for, its cards come back only while the
 * pass is unsold and the event allows the offer.
 */
#pragma once

#include "Velkit/IAPOffers/Kinds/StandingOfferSystems.h"

namespace velkit {

struct BattlePassOfferConfig : LevelFailOfferConfig {
    // Lower values come first, so the default 0 places the pass ahead of kinds that keep the base
    // class's 100.
    int LifeDeductionOfferPriority = 0;
    /// Positions in OffersData.
    std::vector<int> LifeDeductionOffers;
    RECORD_FIELDS_WITH_BASE(LevelFailOfferConfig, LifeDeductionOfferPriority, LifeDeductionOffers);
};

/// The premium pass, on sale once in each season.
class BattlePassOfferSystem final : public OfferKind<BattlePassOfferConfig> {
public:
    BattlePassOfferSystem() : OfferKind(velkit::OfferType::BattlePassOffer) {}

    bool IsActive() const;
    bool IsPassPurchased() const { return _dbIsPassPurchased; }
    // Without this call the stored flag would keep the pass off sale, as nothing else here clears
    // it.
    void ResetPassPurchase() { _dbIsPassPurchased.SetValue(false); }

    bool HasAvailableOffers() override;
    OfferCards GetCurrentAvailableOffers() override;
    OfferCards GetLevelFailOffers() override { return CardsIfOnSale(_config.LevelFailOffers); }
    OfferCards GetLifeDeductionOffers() override { return CardsIfOnSale(_config.LifeDeductionOffers); }
    int LevelFailOfferPriority() const override { return _config.LevelFailOfferPriority; }
    int LifeDeductionOfferPriority() const override { return _config.LifeDeductionOfferPriority; }

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;

private:
    OfferCards CardsIfOnSale(const std::vector<int>& positions);

    DBBool _dbIsPassPurchased{"BattlePassPurchased"};
};

} // namespace velkit
