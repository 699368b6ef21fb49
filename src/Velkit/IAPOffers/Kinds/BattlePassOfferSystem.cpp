#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"

namespace velkit {

bool BattlePassOfferSystem::IsActive() const {
    return false; // TODO(BattlePass)
}

bool BattlePassOfferSystem::HasAvailableOffers() {
    return !IsPassPurchased() && false;
}

OfferCards BattlePassOfferSystem::GetCurrentAvailableOffers() {
    return HasAvailableOffers() ? AllCards(0) : OfferCards{};
}

OfferCards BattlePassOfferSystem::CardsIfOnSale(const std::vector<int>& positions) {
    return HasAvailableOffers() ? CardsAt(positions, 0) : OfferCards{};
}

IAPPurchaseResponseData BattlePassOfferSystem::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    _dbIsPassPurchased.SetValue(true);
    return IAPPurchaseResponseData(HasAvailableOffers());
}

} // namespace velkit
