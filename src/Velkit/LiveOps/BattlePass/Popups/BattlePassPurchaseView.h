#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/LiveOps/BattlePass/IBattlePassPurchaseListener.h"
#include "Velkit/Rewards/RewardView.h"
#include "Velkit/UI/BasePopUpView.h"

namespace velkit {

struct BattlePassPurchaseViewRefs : BasePopUpViewRefs {
    Ref<ui::Image> BackgroundImage;
    Ref<AdaptiveText> TimerText;
    /// The line about profile items, and the one it shows.
    Ref<ui::Node> ProfileReward;
    Ref<RewardView> ProfileImg;
    Ref<BaseButton> IAPButton;
};

/// Sells the premium track. Its model, if any, is a `Ref<IBattlePassPurchaseListener>`.
class BattlePassPurchaseView : public BasePopUpView<BattlePassPurchaseViewRefs>, public IClock {
public:
    void Show(const std::any& model = {}) override;
    void Hide() override;
    void Tick() override;

private:
    void InitializeButtons() override;

    Ref<IBattlePassPurchaseListener> _battlePassPurchaseListener;
};

} // namespace velkit
