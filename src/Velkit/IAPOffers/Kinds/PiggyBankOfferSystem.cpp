/*
 * Makes the offer's availability follow the event's unlock state, and completes a recovered
 * purchase by breaking the piggy itself.
 */
#include "Velkit/IAPOffers/Kinds/PiggyBankOfferSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"

namespace velkit {

bool PiggyBankOfferSystem::HasAvailableOffers() {
    return Systems().LiveOpsSystem().Get<PiggyBankSystem>().IsUnlocked();
}

IAPPurchaseResponseData PiggyBankOfferSystem::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    NotifyIAPPurchase();
    return IAPPurchaseResponseData(HasAvailableOffers());
}

void PiggyBankOfferSystem::PurchaseRecovered(std::string_view productId) {
    // This leads to PurchaseSucceeded(), so subscribers hear of the purchase before the piggy is
    // broken.
    OfferKind::PurchaseRecovered(productId);
    Systems().LiveOpsSystem().Get<PiggyBankSystem>().BreakPiggy();
}

} // namespace velkit
