#pragma once

#include "Velkit/LiveOps/BattlePass/Access/BattlePassAccessSystem.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassRewardView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace velkit {

/// The pass's screen, as its rows see it.
class IBattlePassTierView {
public:
    virtual ~IBattlePassTierView() = default;

    virtual bool IsPassPurchased() const = 0;
    virtual bool IsReached(int target) const = 0;
    virtual bool IsBankActive() const = 0;
    virtual int CurrentTier() const = 0;
    virtual int PreviousTier() const = 0;
    virtual void ShowBattlePassOffer() = 0;
    virtual bool TryClaimReward(int id, const GameReward& reward, RewardAccessType rewardAccessType, Vec3 position) = 0;
    virtual void ShowFloater(int target, bool isRewardClaimed, RewardAccessType rewardAccessType, Node& source,
                             FloaterNotchPosition floaterNotchPosition) = 0;
};

struct BattlePassTierViewData {
    Ref<IBattlePassTierView> TierHandler;
    int ID = 0;
};

struct BattlePassTierViewRefs {
    /// Runs from the badge of the tier before down to this one's.
    Ref<ui::FilledGraphic> FillBar;
    Ref<ui::Graphic> CentreProgressBg;
    /// They rule off the tier being worked on.
    std::array<Ref<ui::FilledGraphic>, 2> Lines;
    Ref<Slab> TierObject;
    /// Gilds the badge once the tier is reached.
    Ref<Slab> ReachedFace;
    Ref<AdaptiveText> TierText;
    Ref<ui::Node> StarIcon;
    Ref<ParticleSystem> Particle;
    Ref<ui::Graphic> Line;
    Ref<ui::Graphic> LineLight;
    Ref<BattlePassRewardView> FreeRewardView;
    Ref<BattlePassPremiumRewardView> PremiumRewardView;
};

/// One tier: its badge on the central bar, between its free card and its premium one.
class BattlePassTierView : public ui::ListCell, public IBattlePassRewardView {
public:
    static BattlePassTierView& Create(Node& parent);

    /// Again whenever the row is to stand for another tier or season.
    void Initialize(const BattlePassTierViewData& data);
    void ApplySeasonalTheme(const BattlePassSeasonalThemeConfigs& configs);

    int Target() const { return _tierData.Target; }
    int PreviousTarget() const { return _previousTarget; }
    bool IsClaimed() const;

    void Show(int currentProgress, int previousProgress, bool canAnimate, float delay, bool isTutorialActive,
              bool canAnimatePreviousLines);
    void ShowButtons(int currentProgress, bool canAnimate, float delay);
    void SetupForTutorial(float progressDelay, float buttonAnimDelay);
    /// `state` extends the lines, or retracts them.
    void AnimateLines(float delay, bool state);
    void UnlockPremiumRewards(float delay);

    ui::Node& FreeCard() const { return *Refs.FreeRewardView->Refs.CardButton; }
    ui::Node& PremiumCard() const { return *Refs.PremiumRewardView->Refs.CardButton; }

    bool TryClaimReward(const GameReward& reward, RewardAccessType rewardAccessType, Vec3 position) override;
    bool IsReached() const override { return _viewHandler->IsReached(Target()); }
    bool IsPassPurchased() const override { return _viewHandler->IsPassPurchased(); }
    void ShowBattlePassOffer() override { _viewHandler->ShowBattlePassOffer(); }
    void ShowFloater(bool isRewardClaimed, RewardAccessType rewardAccessType, Node& source,
                     FloaterNotchPosition floaterNotchPosition) override;

    BattlePassTierViewRefs Refs;

private:
    const TierState& State() const;
    float FillAt(int progress) const { return ShareOf(progress - _previousTarget, Target() - _previousTarget); }
    void AnimateCompleteProgress(float delay, bool canAnimateLines);
    void SetLines(float fill);
    void SetGilded(bool isGilded);

    TierData _tierData;
    int _previousTarget = 0;
    Ref<IBattlePassTierView> _viewHandler;
    Scope _motion;
};

} // namespace velkit
