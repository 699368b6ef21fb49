/*
 * Switches a gift's card between its button and its waiting time. Each Show and each claim starts
 * the countdown, whose end brings the button back; the free gift then also lights the shop's
 * notification if it was shown from the main menu.
 */
#include "Velkit/IAP/Cards/DailyOfferIAPView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/GameMenu/GameMenuSystem.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"

namespace velkit {

void DailyOfferIAPView::Initialize(const IAPInteractionData& context, const BaseIAPViewData& data,
                                   Ref<IIAPViewContainer> container) {
    // Has to come first, because Entry() below throws until the card has its offer.
    BasicSingleIAPView::Initialize(context, data, container);
    UpdateView(false);
    RewardText->SetArgs({TruncateToInt(Entry().Rewards.at(0).Amount)});
}

void DailyOfferIAPView::Show(const IAPInteractionData& context, const BaseIAPViewData& data) {
    BasicSingleIAPView::Show(context, data);
    StartTimer();
}

void DailyOfferIAPView::StartTimer() {
    // Even a gift that is ready waits for the first tick, which finds its count at zero.
    UpdateView(false);
    _countdown.Start(*Timer, _IAPViewData.TimeLeft, [this] { MoveToAvailableState(); });
}

void DailyOfferIAPView::PurchaseSuccessfull(const IAPPurchaseResponseData& response) {
    // Taken before StartTimer, which reads the new time left from it.
    _IAPViewData = response.IAPViewData;
    StartTimer();
}

void DailyOfferIAPView::UpdateView(bool isAvailable) {
    Refs().BuyButton->SetActive(isAvailable);
    TimerObj->SetActive(!isAvailable);
}

void FreeDailyOfferIAPView::MoveToAvailableState() {
    DailyOfferIAPView::MoveToAvailableState();
    // The context carries the trigger as text, hence the comparison with the enumerator's name.
    if (_Context.IAPOfferTriggerContext == NameOf(IAPOfferTriggerContext::MainMenu)) {
        Systems().GameMenuSystem().ShowMarketNotification();
    }
}

} // namespace velkit
