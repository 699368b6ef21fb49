#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/IAP/BaseIAPView.h"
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
    Ref<BaseIAPView> IAPView;
};

/// Sells the premium track. Its model, if any, is a `Ref<IBattlePassPurchaseListener>`.
class BattlePassPurchaseView : public BasePopUpView<BattlePassPurchaseViewRefs>,
                               public IIAPViewContainer,
                               public IClock {
public:
    void Show(const std::any& model = {}) override;
    void Hide() override;
    void Tick() override;
    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) override;

private:
    void InitializeButtons() override;
    void SetUpStoreButton();
    void SetOnSale(bool isOnSale);

    Ref<IBattlePassPurchaseListener> _battlePassPurchaseListener;
};

} // namespace velkit
