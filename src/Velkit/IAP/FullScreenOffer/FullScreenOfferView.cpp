/*
 * Runs a full-screen offer from opening to close: it fetches the current offer, fills the card and
 * the decoration, and listens to the offer system while open. Holding that system is also the mark
 * of being open. The close button, the countdown, a purchase and a failure all go through Leave,
 * which tells its caller whether the view was still open, so only the first of them reports the
 * end.
 */
#include "Velkit/IAP/FullScreenOffer/FullScreenOfferView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {

void BaseFullScreenOfferView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { HideView(); });
}

void BaseFullScreenOfferView::Show(const std::any& model) {
    _FullScreenOfferViewData = ModelAs<FullScreenOfferViewData>(model);
    _OfferSystem = Systems().IAPOffersSystem().GetOffer(_FullScreenOfferViewData.OfferType);
    _OfferSystem->SetFullScreenViewListener(*this);
    // Needs the offer system set above, and fills the view before the base shows it.
    RefreshView();
    BaseFullScreenView::Show(model);

    const std::string& productId = _viewRefs.IAPView->ViewData().MonetizationData->ProductId();
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "baseFullScreenOffer_" + productId,
                                                 "null");
}

void BaseFullScreenOfferView::Hide() {
    BaseFullScreenView::Hide();
    // Emptied before the listener is removed, so a second Hide finds no system and does nothing
    // more here.
    if (const Ref<BaseOfferSystem> system = std::exchange(_OfferSystem, nullptr)) {
        system->SetFullScreenViewListener(nullptr);
    }
}

void BaseFullScreenOfferView::RefreshView() {
    // Throws when no offer is available, so callers check first or open the view only for a live
    // offer.
    const BaseIAPViewData offer = _OfferSystem->GetCurrentAvailableOffers().at(0);
    const IAPInteractionData context{IAPInteractionContext::FullScreenOffer,
                                     _FullScreenOfferViewData.IAPOfferTriggerContext};
    BaseIAPView& card = *_viewRefs.IAPView;
    card.Initialize(context, offer, *this);
    card.Show(context, offer);
    // The same card serves again on each refresh, and may have been hidden or had its button
    // disabled by the last purchase.
    card.SetState(true);
    card.SetInteractableState(true);
    UpdateView(offer);
}

void BaseFullScreenOfferView::UpdateView(const BaseIAPViewData& offer) {
    const IAPOfferData& data = _OfferSystem->OfferData();
    const IAPFullScreenViewConfigs& configs = data.IAPFullScreenViewConfigs;
    _viewRefs.BG->SetRgb(configs.BGColor);
    for (const Ref<ui::Graphic>& glow : _viewRefs.Glow) {
        glow->SetRgb(configs.GlowColor);
    }
    _viewRefs.RewardsContainer->SetRgb(configs.RewardsContainerColor);
    _viewRefs.MainReward->SetSprite(configs.MainRewardObject);
    _viewRefs.Name->SetTextData(offer.MonetizationData->Title);
    _viewRefs.SubName->SetTextData(configs.SubName);
    // An offer with 0 percent hides the seal, although its text is still set below.
    _viewRefs.Discount->SetActive(data.DiscountPercentage > 0);
    _viewRefs.DiscountPercentage->SetArgs({data.DiscountPercentage});
}

void BaseFullScreenOfferView::HideView() {
    // Copied before leaving, so that reporting the end doesn't depend on the state of a closed
    // view.
    const Ref<IFullScreenOfferListener> listener = _FullScreenOfferViewData.FullScreenOfferListener;
    if (!Leave()) {
        return;
    }
    if (listener) {
        listener->OfferClosed();
    }
    // An offer is also opened outside home's queue: on resuming, from the shop.
    Systems().PopupSystem().ViewClosed({ViewType()});
}

/// The offer may have run out, and the view closed, while the store was open.
void BaseFullScreenOfferView::PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) {
    const Ref<IFullScreenOfferListener> listener = _FullScreenOfferViewData.FullScreenOfferListener;
    // Played even if the view has closed meanwhile: the purchase went through, and only the
    // reports below depend on Leave.
    Systems().RewardAnimationSystem().PlayRewardsAnimation(rewards, position);
    if (!Leave()) {
        return;
    }
    // The listener may look at the balance, which changes only once this call has returned.
    tween::DelayedCall(*this, 0, [listener, view = ViewType()] {
        if (listener) {
            listener->OfferPurchased();
        }
        Systems().PopupSystem().ViewClosed({view});
    });
}

void BaseFullScreenOfferView::PurchaseFail() {
    // Reports the offer as closed, not purchased, before the container's common handling of the
    // failure.
    HideView();
    IIAPViewContainer::PurchaseFail();
}

bool BaseFullScreenOfferView::Leave() {
    // Read before Close, because Hide clears the system that marks the view as open.
    const bool wasOpen = static_cast<bool>(_OfferSystem);
    Close();
    return wasOpen;
}

void TimedFullScreenOfferView::UpdateView(const BaseIAPViewData& offer) {
    BaseFullScreenOfferView::UpdateView(offer);
    // Each refresh starts the count again with the offer's own time left. At its end HideView
    // reports the close as a tap would.
    _countdown.Start(*_viewRefs.TimerText, offer.TimeLeft, [this] { HideView(); });
}

void TimedFullScreenOfferView::Hide() {
    BaseFullScreenOfferView::Hide();
    _countdown.Stop();
}

} // namespace velkit
