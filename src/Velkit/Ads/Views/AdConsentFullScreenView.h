/*
 * Declares the consent screen, which holds a request's callback while the player chooses between
 * ads and a bundle, and which hears of a purchase as the bundle card's container.
 */
#pragma once

#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/IAP/Cards/BasicIAPBundleView.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/UI/BaseFullScreenView.h"

namespace velkit {

struct AdConsentFullScreenViewRefs : BaseFullScreenViewRefs {
    Ref<BasicIAPBundleView> NoAdsBundleView;
    Ref<BaseButton> PlayWithAdsButton;
    // The type is qualified because the member has the same name, which would otherwise change its
    // meaning inside the struct.
    Ref<velkit::RewardAnimationController> RewardAnimationController;
    Ref<velkit::CurrencyView> CurrencyView;
};

/// Comes before the first interstitial that a player ever sees, and offers to do without them.
class AdConsentFullScreenView : public BaseFullScreenView<AdConsentFullScreenViewRefs>, public IIAPViewContainer {
public:
    void Show(const std::any& model) override;
    void Hide() override;

    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void AnimateIn() override {}
    void HandBack();

    // Set by each show and used up by HandBack.
    Action _onHideCallBack;
};

} // namespace velkit
