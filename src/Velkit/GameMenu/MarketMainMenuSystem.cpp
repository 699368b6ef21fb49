#include "Velkit/GameMenu/MarketMainMenuSystem.h"

#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/Market/MarketViewModel.h"
#include "Velkit/UI/BaseUIView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

// TODO(Market): remove this override, which fills the page until the shop screen exists.
void MarketMainMenuSystem::Initialize() {
    if (!Templates::Has("Market")) {
        Templates::Register("Market", [](Node& parent) -> Node& {
            const auto blank = [](ui::Node& root, BaseUIViewRefs&) { widgets::Backdrop(root); };
            auto& view = AddView<BaseUIView<BaseUIViewRefs>>(parent, "Market", blank);
            view.SetIdentity(Views::Market, false);
            return view.GetNode();
        });
    }
    BaseMenuViewSystem::Initialize();
}

void MarketMainMenuSystem::ShowPage() {
    Show(MarketViewModel{.IAPOfferTriggerContext = NameOf(IAPOfferTriggerContext::MainMenu),
                         .IsOpenFromMainMenu = true});
}

bool MarketMainMenuSystem::IsFreeDailyGiftAvailable() const {
    // TODO(Market): View().As<MarketView>().IsFreeDailyGiftAvailable()
    return false;
}

} // namespace velkit
