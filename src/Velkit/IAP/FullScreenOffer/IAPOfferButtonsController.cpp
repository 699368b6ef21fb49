/*
 * Fills the home page's two button slots, creating a button the first time its offer has a system
 * behind it and reusing it afterwards. Show and the limited-offer callbacks end in Refresh, which
 * binds the button to the current system or puts it away. Initialize must come first, because
 * Refresh dereferences the containers stored there.
 */
#include "Velkit/IAP/FullScreenOffer/IAPOfferButtonsController.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"

namespace velkit {

void IAPOfferButtonsController::Initialize(Node& rightContainer, Node& leftContainer) {
    _rightContainer = rightContainer;
    _leftContainer = leftContainer;
    Systems().IAPOffersSystem().SetButtonListener(OfferType::Rotating, *this);
    Show();
}

void IAPOfferButtonsController::Show() {
    const IAPOffersSystem& offers = Systems().IAPOffersSystem();
    // Off sale, the empty data carries no system, which makes Refresh put the button away.
    const bool isOnSale = offers.HasAvailableOffer(OfferType::RemoveAds);
    Refresh(_removeAdsButton, OfferButtonType::RemoveAds,
            isOnSale ? offers.GetFullScreenOfferButtonData(OfferType::RemoveAds) : IAPOfferButtonData{},
            RemoveAdsOfferButton::Create);
    ShowLimitedOfferButton();
}

void IAPOfferButtonsController::Hide() {
    for (const Ref<BaseIAPOfferButton>& button : {_removeAdsButton, _limitedOfferButton}) {
        if (button) {
            button->Hide();
        }
    }
}

void IAPOfferButtonsController::OffersFinised(OfferButtonType type) {
    if (type == OfferButtonType::LimitedOffers) {
        ShowLimitedOfferButton();
    }
}

void IAPOfferButtonsController::ShowLimitedOfferButton() {
    Refresh(_limitedOfferButton, OfferButtonType::LimitedOffers,
            Systems().IAPOffersSystem().GetLimitedFullScreenOfferButtonData(), TimedIAPOfferButton::Create);
}

void IAPOfferButtonsController::Refresh(Ref<BaseIAPOfferButton>& button, OfferButtonType type,
                                        const IAPOfferButtonData& data, const Template<BaseIAPOfferButton>& make) {
    // The side is read only on creation, so a later offer with another direction keeps the button
    // where it is.
    if (data.OfferSystem && !button) {
        button = make(data.MainMenuButtonDirection == ButtonDirectionEnums::Left ? *_leftContainer : *_rightContainer);
    }
    if (data.OfferSystem) {
        button->Initialize(type, *this, *data.OfferSystem);
    } else if (button) {
        // Hide leaves the button in place, so its node has to be switched off separately.
        button->Hide();
        button->GetNode().SetActive(false);
    }
}

} // namespace velkit
