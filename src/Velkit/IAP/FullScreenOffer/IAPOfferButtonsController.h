#pragma once

#include "Velkit/IAP/FullScreenOffer/IAPOfferButtons.h"

namespace velkit {

/// Keeps the home page's two offer buttons: ad removal, and the current limited offer.
class IAPOfferButtonsController : public Component, public IFullScreenOfferButtonListener {
public:
    void Initialize(Node& rightContainer, Node& leftContainer);
    void Show();
    void Hide();

    void OffersFinised(OfferButtonType type) override;
    void ShowLimitedOfferButton() override;

private:
    void Refresh(Ref<BaseIAPOfferButton>& button, OfferButtonType type, const IAPOfferButtonData& data,
                 const Template<BaseIAPOfferButton>& make);

    Ref<Node> _leftContainer;
    Ref<Node> _rightContainer;
    Ref<BaseIAPOfferButton> _removeAdsButton;
    Ref<BaseIAPOfferButton> _limitedOfferButton;
};

} // namespace velkit
