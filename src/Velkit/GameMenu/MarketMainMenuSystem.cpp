/*
 * Shows the shop with a model that marks it as opened from the main menu, and passes on
 * MarketView's answer about the daily gift.
 */
#include "Velkit/GameMenu/MarketMainMenuSystem.h"

#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/Market/MarketView.h"

namespace velkit {

void MarketMainMenuSystem::ShowPage() {
    Show(MarketViewModel{.IAPOfferTriggerContext = NameOf(IAPOfferTriggerContext::MainMenu),
                         .IsOpenFromMainMenu = true});
}

bool MarketMainMenuSystem::IsFreeDailyGiftAvailable() const {
    return MarketView::IsFreeDailyGiftAvailable();
}

} // namespace velkit
