#include "Velkit/GameMenu/MarketMainMenuSystem.h"

#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/Market/MarketView.h"
#include "Velkit/Market/MarketViewModel.h"

namespace velkit {

void MarketMainMenuSystem::ShowPage() {
    Show(MarketViewModel{.IAPOfferTriggerContext = NameOf(IAPOfferTriggerContext::MainMenu), .IsOpenFromMainMenu = true});
}

bool MarketMainMenuSystem::IsFreeDailyGiftAvailable() const {
    return View().As<MarketView>().IsFreeDailyGiftAvailable();
}

} // namespace velkit
