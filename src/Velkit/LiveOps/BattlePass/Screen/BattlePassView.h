/*
 * Declares the screen that ties the pass's progress to its widgets. One object implements the
 * interfaces for the tier rows, the bank, the tutorial, purchases and the clock, so each of these
 * can be served through a narrow interface. The inline questions about progress, tiers and
 * purchase go straight to the access system on each call, and no copy of those answers is kept
 * here. The rows, the view data and the tutorial flag are the view's own state. The tutorial
 * reports back through its three callbacks as the player moves through the steps.
 */
#pragma once

#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/BattlePass/BattlePassViewData.h"
#include "Velkit/LiveOps/BattlePass/IBattlePassPurchaseListener.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassBankView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassItemView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassTierView.h"
#include "Velkit/LiveOps/BattlePass/Screen/TierScroll.h"
#include "Velkit/LiveOps/BattlePass/Tutorial/BattlePassFTUE.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "Velkit/UI/Widgets/BaseButton.h"

namespace velkit {

struct BattlePassViewRefs : BaseFullScreenViewRefs {
    Ref<BaseButton> CloseButton;
    Ref<BaseButton> InfoButton;
    Ref<BaseButton> BuyButton;
    Ref<AdaptiveText> TimerText;
    Ref<BattlePassItemView> ItemView;

    Ref<TierScroll> Scroll;
    /// The column that holds the rows.
    Ref<ui::Node> Tiers;
    Ref<BattlePassBankView> BankView;
    Ref<ui::Image> BgPattern;

    Ref<FloaterView> Floater;
    Ref<BattlePassFTUE> Tutorial;
    Ref<ParticleSystem> Confetti;
    Ref<velkit::CurrencyView> CurrencyView;
    Ref<velkit::RewardAnimationController> RewardAnimationController;

    /// Dresses the header and the backdrop for a season.
    std::function<void(const BattlePassSeasonalThemeConfigs&)> Dress;
};

/// The time left, or "COMPLETED" once there is none.
TextData BattlePassTimerText(std::int64_t seconds);

/// The pass's screen. It replays the progress made since the last visit, and a tap on a card claims it.
/// Its model is a `BattlePassViewData`.
class BattlePassView : public BaseFullScreenView<BattlePassViewRefs>,
                       public IBattlePassTierView,
                       public IBattlePassTutorial,
                       public IBattlePassPurchaseListener,
                       public IBattlePassBank,
                       public IBattlePassView,
                       public IClock {
public:
    void Show(const std::any& model = {}) override;
    void Hide() override;
    void Tick() override;
    void Reinitialize(int season) override;
    void BattlePassPurchased() override;

    bool IsPassPurchased() const override { return Access().IsPassPurchased(); }
    // The comparison is inclusive: with a target of 50, a progress of 49 has not reached it and a
    // progress of 50 has.
    bool IsReached(int target) const override { return Access().CurrentProgress() >= target; }
    bool IsBankActive() const override { return Access().IsBankActive(); }
    int CurrentTier() const override { return Access().CurrentTier(); }
    int PreviousTier() const override { return Access().PreviousTier(); }
    void ShowBattlePassOffer() override;
    bool TryClaimReward(int id, const GameReward& reward, RewardAccessType rewardAccessType, Vec3 position) override;
    // Takes the facts about a reward, whereas the overload below takes a text that is already
    // made.
    void ShowFloater(int target, bool isRewardClaimed, RewardAccessType rewardAccessType, Node& source,
                     FloaterNotchPosition floaterNotchPosition) override;
    void ShowFloater(const TextData& text, Node& source, FloaterNotchPosition floaterNotchPosition) override;

    // The tutorial calls this when its second step begins, not its first, so a player who leaves
    // during the first step has not yet been reported as having seen it.
    void TutorialShown() override { TheBattlePass().TutorialShown(); }
    // Comes through the action that the tutorial hands to the info view, not directly from the tap
    // on its continue button.
    void TutorialStepTwoExecuted() override;
    // The tutorial has already hidden itself when it calls this.
    void TutorialCompleted() override;

private:
    // Looks the system up afresh on each call instead of storing a reference, so the answers above
    // reflect its state at that moment.
    static BattlePassAccessSystem& Access() { return TheBattlePass().BattlePassAccessSystem(); }

    void Initialize() override;
    void InitializeButtons() override;
    void AnimateIn() override;
    void UpdateSeasonData();
    void ApplySeasonalTheme();
    void SetBuyButtonState();
    void StartTutorial();
    void ShowTierAnimation(float progressTime);
    void ShowBank(float delay);
    void ScrollView(float delay, float duration, bool isFullProgress);
    void FlyCoins(int amount, Vec3 from);

    std::vector<Ref<BattlePassTierView>> _tierViews;
    BattlePassViewData _viewData;
    bool _isTutorialInProgress = false;
};

} // namespace velkit
