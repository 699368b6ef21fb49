/*
 * Drives the side buttons that open full-screen offers. Initialize binds a button to an offer
 * system and shows it, a tap opens that system's view, and the button reports when it is finished.
 * The timed button adds a discount badge and a countdown, at whose end it either shows the next
 * offer or finishes. Show and Hide are overridden there, so the base's Initialize also restarts
 * and stops the count.
 */
#include "Velkit/IAP/FullScreenOffer/IAPOfferButtons.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOfferTriggerContext.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/UI/Widgets.h"
#include "Velkit/UI/Widgets/SideButton.h"

namespace velkit {

void BaseIAPOfferButton::Build(ui::Node& root, const TextData& caption) {
    _offerBtn = widgets::SideButtonFace(root.Size(widgets::SideButtonSize), Surface::Card);
    widgets::Plate(_offerBtn->Face(), Role::Inset).Stretch(10);
    _picture = widgets::Picture(_offerBtn->Face(), {}, 164).At(0, 8);
    _caption = widgets::SideButtonPill(*_offerBtn, caption);
    OnTap(*_offerBtn, *this, [this] { FullScreenOfferButtonClicked(); });
}

void BaseIAPOfferButton::Initialize(OfferButtonType type, IFullScreenOfferButtonListener& listener,
                                    BaseOfferSystem& system) {
    // Must run while `_offerSystem` is still the old one, or the button would stay subscribed to
    // it. On the first call there is none, and the base skips that step.
    Hide();
    _offerButtonType = type;
    _buttonListener = listener;
    _offerSystem = system;
    Show();
}

void BaseIAPOfferButton::Show() {
    _offerSystem->StateSubscription().Subscribe(*this);
    _picture->SetSprite(_offerSystem->GetOfferButtonViewData().OfferButtonContainer);
    GetNode().SetActive(true);
}

// Ends the subscription but leaves the node active; the button isn't taken off the screen here.
void BaseIAPOfferButton::Hide() {
    if (_offerSystem) {
        _offerSystem->StateSubscription().UnSubscribe(*this);
    }
}

void BaseIAPOfferButton::FullScreenOfferButtonClicked() {
    // The offer may have ended since the last tick.
    if (_offerSystem->HasAvailableOffers()) {
        // Names no listener, so the view only reports to the popups queue when it closes.
        const FullScreenOfferViewData model{.OfferType = _offerSystem->OfferType(),
                                            .IAPOfferTriggerContext = NameOf(IAPOfferTriggerContext::OfferButtonClick)};
        // The view's name comes from the offer's settings, so one handler serves each kind of
        // button.
        Systems().UISystem().ShowView({_offerSystem->Settings().FullScreenOfferView, model});
    }
}

BaseIAPOfferButton& RemoveAdsOfferButton::Create(Node& parent) {
    return Instantiate<RemoveAdsOfferButton, ui::Node>(
        parent, "NoAds", [](ui::Node& root, auto& button) { button.Build(root, Key::Common_NoAds); });
}

void RemoveAdsOfferButton::IAPOfferPurchased() {
    // A sale ends this offer for good as far as the button goes: it disappears at once and then
    // reports.
    GetNode().SetActive(false);
    ReportFinished();
}

BaseIAPOfferButton& TimedIAPOfferButton::Create(Node& parent) {
    return Instantiate<TimedIAPOfferButton, ui::Node>(parent, "LimitedOffer", [](ui::Node& root, auto& button) {
        // The caption stays empty here, because the countdown writes the time into it.
        button.Build(root, "");
        Badge& badge = widgets::TextBadge(*button._offerBtn, {Key::Common_Off, {0}}, UIColor::Red, 60);
        // It sits on the disc, clear of the label of the button above.
        button._discountPercentage = badge.At(ui::Anchor::Top, {0, -10}, ui::Anchor::Center).Label;
    });
}

void TimedIAPOfferButton::Show() {
    BaseIAPOfferButton::Show();
    // Read anew at each Show, since the next offer may have another discount and end time.
    const IAPOfferButtonViewData data = _offerSystem->GetOfferButtonViewData();
    _discountPercentage->SetArgs({data.DiscountPercentage});
    // Counts to a fixed end time, so showing the button again midway doesn't lengthen the offer.
    _countdown.StartUntil(*_caption, data.EndTime, [this] { CheckForNextOffer(); });
}

void TimedIAPOfferButton::Hide() {
    BaseIAPOfferButton::Hide();
    _countdown.Stop();
}

// Runs when the count has reached zero. The countdown has already stopped itself by then, so Show
// can start it for the next offer.
void TimedIAPOfferButton::CheckForNextOffer() {
    if (_offerSystem->HasAvailableOffers()) {
        Show();
    } else {
        ReportFinished();
    }
}

} // namespace velkit
