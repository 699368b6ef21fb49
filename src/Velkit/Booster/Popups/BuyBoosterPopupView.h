#pragma once

#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/Booster/Popups/BuyItemPopup.h"
#include "Velkit/Rewards/RewardAnimationController.h"

namespace velkit {

/// Sells a booster that has run out, while the level waits.
class BuyBoosterPopupView : public BuyItemPopup {
public:
    void Show(const std::any& model) override;
    void Hide() override;

private:
    void Initialize() override;
    void InitializeButtons() override;
    void OnViewRVButtonPressed();
    void OnPayButtonPressed();
    void CloseView();

    Ref<BaseBooster> _booster;
    Ref<RewardAnimationController> _rewardAnimationController;
};

} // namespace velkit
