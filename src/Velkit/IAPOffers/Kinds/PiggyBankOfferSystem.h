#pragma once

#include "Velkit/IAPOffers/OfferKind.h"

namespace velkit {

/// Breaking the piggy bank: the first offer is the free piggy's, the second the paid one's.
class PiggyBankOfferSystem final : public OfferKind<> {
public:
    PiggyBankOfferSystem() : OfferKind(velkit::OfferType::PiggyBank) {}

    bool HasAvailableOffers() override;
    OfferCards GetCurrentAvailableOffers() override { return HasAvailableOffers() ? AllCards(0, 1) : OfferCards{}; }

    IAPPurchaseResponseData PurchaseSucceeded(IAPInteractionContext context) override;
    /// Also breaks the piggy, which is otherwise its screen's job.
    void PurchaseRecovered(std::string_view productId) override;
    void ResetPassPurchase() {}
};

} // namespace velkit
