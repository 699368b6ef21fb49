/*
 * Ties the sale of the pass to the running event: the event says whether the offer may show and
 * how long its cards count down, while a stored flag remembers the purchase.
 */
#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"

namespace velkit {
namespace {

BattlePassSystem& Event() {
    return Systems().LiveOpsSystem().Get<BattlePassSystem>();
}

} // namespace

bool BattlePassOfferSystem::IsActive() const {
    return Event().IsInProgress();
}

bool BattlePassOfferSystem::HasAvailableOffers() {
    return !IsPassPurchased() && Event().CanShowBattlePassOffer();
}

OfferCards BattlePassOfferSystem::GetCurrentAvailableOffers() {
    return HasAvailableOffers() ? AllCards(Event().RemaingTime()) : OfferCards{};
}

OfferCards BattlePassOfferSystem::CardsIfOnSale(const std::vector<int>& positions) {
    return HasAvailableOffers() ? CardsAt(positions, Event().RemaingTime()) : OfferCards{};
}

IAPPurchaseResponseData BattlePassOfferSystem::PurchaseSucceeded(IAPInteractionContext /*context*/) {
    // The flag is set before the event is told, so an availability check made during that call
    // already sees the pass as sold. It also makes the response below carry false.
    _dbIsPassPurchased.SetValue(true);
    Event().BattlePassPurchased();
    return IAPPurchaseResponseData(HasAvailableOffers());
}

} // namespace velkit
