/*
 * Offers a bundle without ads before an interstitial, and hands control back to the waiting
 * request. The button does so at once, a purchase after its rewards have played, and both go
 * through the same method.
 */
#include "Velkit/Ads/Views/AdConsentFullScreenView.h"

#include "Velkit/Ads/Views/AdScreenModels.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float RewardsSeconds = 3;

} // namespace

void AdConsentFullScreenView::Initialize() {
    BaseFullScreenView::Initialize();
    _viewRefs.RewardAnimationController->Initialize();
}

void AdConsentFullScreenView::InitializeButtons() {
    OnTap(_viewRefs.PlayWithAdsButton, [this] { HandBack(); });
}

void AdConsentFullScreenView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    _onHideCallBack = ModelOr<AdConsentFullScreenDataModel>(model).OnHideCallBack;
    // A purchase hides the button, so it has to come back with each show.
    _viewRefs.PlayWithAdsButton->SetActive(true);
    _viewRefs.CurrencyView->Show();

    const BaseIAPViewData bundle = Systems().IAPOffersSystem().GetNoAdsBundleOfferDirectly();
    // Without an offer the card stays hidden and the button is the one way on.
    _viewRefs.NoAdsBundleView->SetState(bundle.IsOffer());
    if (bundle.IsOffer()) {
        const IAPInteractionData context{IAPInteractionContext::FullScreenOffer,
                                         NameOf(IAPOfferTriggerContext::InterWatched)};
        _viewRefs.NoAdsBundleView->Initialize(context, bundle, *this);
        _viewRefs.NoAdsBundleView->Show(context, bundle);
    }
}

void AdConsentFullScreenView::Hide() {
    BaseFullScreenView::Hide();
    _viewRefs.CurrencyView->Hide();
}

/// With ads now removed, handing back skips the ad and lets the interrupted flow go on.
void AdConsentFullScreenView::PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) {
    // Hidden so that the player cannot hand back while the rewards still play.
    _viewRefs.PlayWithAdsButton->SetActive(false);
    // Must be started here, since with the button gone nothing else goes on to the waiting
    // request.
    tween::DelayedCall(WhileShown(), RewardsSeconds, [this] { HandBack(); });
    _viewRefs.RewardAnimationController->PlayRewardsAnimation(rewards, position);
}

void AdConsentFullScreenView::HandBack() {
    Close();
    // The callback is used up by the call, so a second hand back cannot run it again.
    InvokeOnce(_onHideCallBack);
}

} // namespace velkit
