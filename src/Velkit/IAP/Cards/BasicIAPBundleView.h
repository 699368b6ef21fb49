#pragma once

#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/IAP/Cards/OfferCountdown.h"
#include "Velkit/Rewards/RewardView.h"

namespace velkit {

/// A card that sells several rewards at once.
class BasicIAPBundleView : public BaseIAPView {
public:
    void Show(const IAPInteractionData& context, const BaseIAPViewData& data) override;

    Ref<AdaptiveText> BundleName;
    /// A row, which gets an item for each reward but the main one.
    Ref<ui::Graphic> RewardsContainer;
    float RewardItemSize = 176;
    // The variant inside a full-screen offer has none of these: there the first reward is an item like the others.
    Ref<RewardView> MainRewardView;
    /// Says that the amount on the main picture is coins.
    Ref<Node> CoinMark;
    Ref<Slab> TopImage;

protected:
    void InitializeView() override;

private:
    const IAPData* _shownEntry = nullptr;
};

/// A bundle that leaves when its time runs out.
class TimedIAPBundleView final : public BasicIAPBundleView {
public:
    void Show(const IAPInteractionData& context, const BaseIAPViewData& data) override;
    void Hide() override;

    Ref<AdaptiveText> Timer;

protected:
    void PurchaseSuccessfull(const IAPPurchaseResponseData& response) override;

private:
    OfferCountdown _countdown;
};

} // namespace velkit
