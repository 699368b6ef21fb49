#include "Velkit/LiveOps/BattlePass/Popups/BattlePassPurchaseView.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassView.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"

namespace velkit {

void BattlePassPurchaseView::Show(const std::any& model) {
    _battlePassPurchaseListener = ModelOr<Ref<IBattlePassPurchaseListener>>(model);
    BasePopUpView::Show(model);
    Tick();
    Systems().ClockSystem().StateSubscription().Subscribe(*this);

    const BattlePassSeasonalThemeConfigs& look = TheBattlePass().Look();
    _viewRefs.Heading->SetTextData(look.Title);
    _viewRefs.BackgroundImage->SetSprite(look.PopupScene);
    const std::vector<GameRewardState> profileRewards = Systems().LiveOpsSystem().GetProfileRewards();
    _viewRefs.ProfileReward->SetActive(!profileRewards.empty());
    if (!profileRewards.empty()) {
        _viewRefs.ProfileImg->Initialize(profileRewards.front().GameReward, RewardContext::BattlePass);
    }
    Systems().AnalyticsSystem().LogUIInteraction("monetisation", "impression", "battle_pass", "null");
}

void BattlePassPurchaseView::Hide() {
    BasePopUpView::Hide();
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

void BattlePassPurchaseView::Tick() {
    _viewRefs.TimerText->SetTextData(BattlePassTimerText(TheBattlePass().RemaingTime()));
    // TODO(BattlePassOfferSystem): the store button.
}

void BattlePassPurchaseView::InitializeButtons() {
    OnTap(_viewRefs.CloseButton, [this] { Close(); });
}

} // namespace velkit
