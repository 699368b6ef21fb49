#include "Velkit/IAP/Cards/DailyOfferIAPView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"

namespace velkit {

void DailyOfferIAPView::Initialize(const IAPInteractionData& context, const BaseIAPViewData& data,
                                   Ref<IIAPViewContainer> container) {
    BasicSingleIAPView::Initialize(context, data, container);
    UpdateView(false);
    RewardText->SetArgs({TruncateToInt(Entry().Rewards.at(0).Amount)});
}

void DailyOfferIAPView::Show(const IAPInteractionData& context, const BaseIAPViewData& data) {
    BasicSingleIAPView::Show(context, data);
    StartTimer();
}

void DailyOfferIAPView::StartTimer() {
    // A gift that is ready does not show "next in 0" until the first tick.
    UpdateView(_IAPViewData.TimeLeft <= 0);
    _countdown.Start(*Timer, _IAPViewData.TimeLeft, [this] { MoveToAvailableState(); });
}

void DailyOfferIAPView::PurchaseSuccessfull(const IAPPurchaseResponseData& response) {
    _IAPViewData = response.IAPViewData;
    StartTimer();
}

void DailyOfferIAPView::UpdateView(bool isAvailable) {
    Refs().BuyButton->SetActive(isAvailable);
    TimerObj->SetActive(!isAvailable);
}

void FreeDailyOfferIAPView::MoveToAvailableState() {
    DailyOfferIAPView::MoveToAvailableState();
    if (_Context.IAPOfferTriggerContext == NameOf(IAPOfferTriggerContext::MainMenu)) {
        Systems().GameMenuSystem().ShowMarketNotification();
    }
}

} // namespace velkit
