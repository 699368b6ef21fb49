/*
 * Shows a popup that offers one item for coins or for a rewarded ad, and logs how the player uses
 * it. Present fills the widgets that BuildBuyItemPopup made, so the layout must be built first.
 * The placement kept by Present goes into the analytics that Log sends, also for a later WatchAd.
 * CountDown locks the popup's input, and the next Present unlocks it.
 */
#include "Velkit/Booster/Popups/BuyItemPopup.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

void BuyItemPopup::Present(const Offer& offer) {
    BasePopUpView::Show({});
    // Stored before the impression is logged below, because Log reads the member and would
    // otherwise report the previous offer's placement.
    _placement = offer.Placement;
    _viewRefs.ItemImage->SetSprite(offer.Picture);
    _viewRefs.Message->SetArgs({BaseTextsData::GetLocalizedString(offer.Name)});
    _viewRefs.PayButton->Label->SetArgs({offer.AmountOnCoins});
    _viewRefs.PayButton->Price->SetText(std::to_string(offer.Cost));
    _viewRefs.PayButton->SetActive(offer.CanPurchaseFromCoins);
    _viewRefs.ViewRVButton->Label->SetArgs({offer.AmountOnRv});
    _viewRefs.ViewRVButton->SetActive(offer.CanPurchaseFromRv);
    _viewRefs.CurrencyView->Show();
    // Undoes the lock that CountDown leaves behind. Without it a popup shown again after a
    // purchase would take no taps.
    static_cast<ui::Node&>(GetNode()).Group().SetInteractable(true);
    Log("impression", "null");
}

void BuyItemPopup::Hide() {
    _viewRefs.CurrencyView->Hide();
    BasePopUpView::Hide();
}

void BuyItemPopup::Log(std::string_view action, std::string_view type) const {
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", action, _placement, type);
}

// The answer arrives after this call may have returned, so the callback holds copies of the
// placement and the action, not references. The button impact plays for both answers, while
// `onWatched` runs just for a true one.
void BuyItemPopup::WatchAd(const std::string& placement, const GameReward& reward, Action onWatched) {
    const auto onAnswer = Bind(*this, [placement, onWatched](bool wasWatched) {
        if (wasWatched) {
            engine::Log::Info("AD SHOWN || PID: {}", placement);
            onWatched();
        }
        PlayButtonImpact();
    });
    Log("click", "rv");
    Systems().AdSystem().ShowRewardedAd({.Placement = placement,
                                         .CallBack = onAnswer,
                                         .InterstitialPlacement = InterstitialPlacement::Home,
                                         .CanShowOfferOnClose = true,
                                         .Reward = reward});
}

void BuyItemPopup::CountDown(int cost, Action buy) {
    // Input is locked before the counter starts, so a second tap can't start a second purchase.
    // The action is handed on to AnimateOut once the counter reports that it is done.
    static_cast<ui::Node&>(GetNode()).Group().SetInteractable(false);
    _viewRefs.CurrencyView->UpdateCountOnDeduction(cost, Bind(WhileShown(), [this, buy] { AnimateOut(buy); }));
}

void BuildBuyItemPopup(ui::Node& root, BuyItemPopupRefs& refs, Key heading, Key message) {
    auto& body = widgets::PopupFrame(root, refs, heading);
    auto& panel = widgets::Inset(body);
    refs.ItemImage = widgets::Showcase(panel, "common/gift");
    // The empty argument and the amounts of 1 below are placeholders that Present replaces through
    // SetArgs.
    refs.Message = widgets::Paragraph(panel, {message, {""}});
    refs.PayButton = widgets::PriceButton(body, "Pay", {Key::Common_Get, {1}});
    refs.ViewRVButton = widgets::VideoButton(body, "WatchAd", {Key::Common_Get, {1}});

    auto& bar = widgets::TopBar(root);
    ui::Spacer(bar);
    refs.CurrencyView = widgets::CurrencyCounter(bar, {.OpensMarket = false});
}

} // namespace velkit
