#pragma once

#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/IAP/Cards/OfferCountdown.h"
#include "Velkit/IAPOffers/BaseOfferSystem.h"
#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

struct FullScreenOfferViewRefs : BaseFullScreenViewRefs {
    Ref<ui::Graphic> BG;
    /// The light behind the picture.
    std::vector<Ref<ui::Graphic>> Glow;
    Ref<ui::Graphic> RewardsContainer;
    Ref<ui::Image> MainReward;
    Ref<AdaptiveText> Name;
    Ref<AdaptiveText> SubName;
    /// Hidden for an offer without a discount.
    Ref<Node> Discount;
    Ref<AdaptiveText> DiscountPercentage;
    Ref<BaseIAPView> IAPView;
    Ref<BaseButton> CloseButton;
    /// Only the timed view has one.
    Ref<AdaptiveText> TimerText;
};

/// Shows the current offer of the kind that its model, a `FullScreenOfferViewData`, names.
/// However it ends, the model's listener hears of it once and the home popups queue moves on.
class BaseFullScreenOfferView : public BaseFullScreenView<FullScreenOfferViewRefs>,
                                public IIAPViewContainer,
                                public IIAPFullScreenViewListener {
public:
    void Show(const std::any& model) override;
    void Hide() override;

    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) override;
    void PurchaseFail() override;
    void RefreshView() override;
    /// As the close button does.
    void HideView() override;

protected:
    virtual void UpdateView(const BaseIAPViewData& offer);

private:
    void InitializeButtons() override;
    /// False when the view has already closed.
    bool Leave();

    FullScreenOfferViewData _FullScreenOfferViewData;
    Ref<BaseOfferSystem> _OfferSystem;
};

class RemoveAdsFullScreenOfferView final : public BaseFullScreenOfferView {};

/// Closes by itself when the offer's time is up.
class TimedFullScreenOfferView final : public BaseFullScreenOfferView {
public:
    void Hide() override;

private:
    void UpdateView(const BaseIAPViewData& offer) override;

    OfferCountdown _countdown;
};

} // namespace velkit
