#pragma once

#include "Velkit/Floater/FloaterView.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalThemeConfigs.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSeasonalTierConfig.h"
#include "Velkit/Rewards/RewardView.h"
#include "engine/animation/Animator.h"

namespace velkit {

/// A tier's row, as its cards see it.
class IBattlePassRewardView {
public:
    virtual ~IBattlePassRewardView() = default;

    virtual bool TryClaimReward(const GameReward& reward, RewardAccessType rewardAccessType, Vec3 position) = 0;
    virtual bool IsReached() const = 0;
    virtual bool IsPassPurchased() const = 0;
    virtual void ShowBattlePassOffer() = 0;
    virtual void ShowFloater(bool isRewardClaimed, RewardAccessType rewardAccessType, Node& source,
                             FloaterNotchPosition floaterNotchPosition) = 0;
};

/// A copy of a claimed reward that swells over its card, rises and fades.
class BattlePassRewardAnimation : public Component {
public:
    explicit BattlePassRewardAnimation(RewardView& rewardView) : _rewardView(rewardView) {}

    void Initialize(const GameReward& reward);
    void PlayRewardAnimation();

private:
    Ref<RewardView> _rewardView;
    Tween _currentTween;
};

struct BattlePassRewardViewRefs {
    Ref<ui::Button> CardButton;
    Ref<Slab> CardBg;
    Ref<ui::Graphic> CardNotch;
    Ref<ui::Graphic> CardInner;
    Ref<velkit::RewardView> RewardView;
    Ref<ui::Node> ClaimButton;
    Ref<ui::Graphic> ClaimedMark;
    Ref<BattlePassRewardAnimation> RewardAnimation;
    /// Only the premium card has these.
    Ref<ui::Graphic> CardBgGlow;
    Ref<Animator> Lock;
};

/// The card of a free reward.
class BattlePassRewardView : public Component {
public:
    void InitializeView(const BattlePassRewardData& reward, IBattlePassRewardView& rewardHandler);
    void InitializeButtons();
    void Show(bool isRewardClaimed, bool isReached);
    /// Shows the card as reached, and pops its claim badge in after `delay`.
    virtual void AnimateInButton(bool isRewardClaimed, float delay);
    virtual void ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs);

    BattlePassRewardViewRefs Refs;

protected:
    virtual void OnClaimButtonClick(bool canShowFloater);
    virtual void SetCardButtonInteractable(bool state) { Refs.CardButton->SetInteractable(state); }
    virtual void UpdateView(bool isReached, bool forceHideClaim);
    void OnDisable() override;

    bool _IsRewardClaimed = false;
    BattlePassRewardData _Reward;
    Ref<IBattlePassRewardView> _RewardHandler;
    /// Ends when the screen hides.
    Scope _Motion;

private:
    void StampTick(float delay);
};

/// The card of a premium reward, which wears a padlock until the pass is bought.
class BattlePassPremiumRewardView : public BattlePassRewardView {
public:
    void AnimateInButton(bool isRewardClaimed, float delay) override;
    void ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs) override;
    void UnlockReward(bool isRewardClaimed, float delay);

private:
    void OnClaimButtonClick(bool canShowFloater) override;
    void SetCardButtonInteractable(bool state) override;
    void UpdateView(bool isReached, bool forceHideClaim) override;
};

} // namespace velkit
