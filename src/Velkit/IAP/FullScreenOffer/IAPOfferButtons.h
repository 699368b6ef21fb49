#pragma once

#include "Velkit/IAP/Cards/OfferCountdown.h"
#include "Velkit/IAPOffers/BaseOfferSystem.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

/// A button at the side of the home page, which opens the current offer of one system.
class BaseIAPOfferButton : public Component, public IIAPOfferPurchased {
public:
    /// Also shows it. It may be called again with another system.
    void Initialize(OfferButtonType type, IFullScreenOfferButtonListener& listener, BaseOfferSystem& system);
    virtual void Show();
    /// It stops listening and counting, and stays where it is.
    virtual void Hide();

protected:
    /// The round face, with a pill across its foot.
    void Build(ui::Node& root, const TextData& caption);
    void ReportFinished() { _buttonListener->OffersFinised(_offerButtonType); }

    Ref<BaseOfferSystem> _offerSystem;
    Ref<BaseButton> _offerBtn;
    Ref<ui::Image> _picture;
    Ref<AdaptiveText> _caption;

private:
    void FullScreenOfferButtonClicked();

    OfferButtonType _offerButtonType = OfferButtonType::RemoveAds;
    Ref<IFullScreenOfferButtonListener> _buttonListener;
};

class RemoveAdsOfferButton final : public BaseIAPOfferButton {
public:
    static BaseIAPOfferButton& Create(Node& parent);

    void IAPOfferPurchased() override;
};

/// Counts the limited offer down, and then shows the next.
class TimedIAPOfferButton final : public BaseIAPOfferButton {
public:
    static BaseIAPOfferButton& Create(Node& parent);

    void Show() override;
    void Hide() override;
    void IAPOfferPurchased() override { CheckForNextOffer(); }

private:
    void CheckForNextOffer();

    Ref<AdaptiveText> _discountPercentage;
    OfferCountdown _countdown;
};

} // namespace velkit
