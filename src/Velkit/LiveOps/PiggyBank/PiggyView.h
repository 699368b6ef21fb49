#pragma once

#include "Velkit/IAP/Cards/PiggyBankBaseIAPView.h"
#include "Velkit/IAP/IIAPViewContainer.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/TutorialMask/TutorialMaskViewData.h"
#include "Velkit/UI/BaseFullScreenView.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Sequence.h"

namespace velkit {

/// The card behind the break button. Until the piggy can be broken it sells nothing, and says why.
class PiggyBreakCard : public PiggyBankBaseIAPView {
public:
    void BuyItem() override;
};

struct PiggyFullViewRefs : BaseFullScreenViewRefs {
    Ref<PiggyBankSystem> LiveOpsSystem;
    Ref<ui::Node> MainContainer;
    Ref<ui::Node> Heading;
    Ref<BaseButton> CloseButton;
    Ref<BaseButton> InfoButton;
    Ref<ui::Node> TagLine;
    Ref<ui::Node> PiggyCanvas;
    /// With the states "PiggyIdle" and "PiggyFull".
    Ref<Animator> PiggyBreakAnimator;
    Ref<ui::Node> CoinProgressBarCanvas;
    Ref<ui::FilledGraphic> ProgressBarImage;
    Ref<AdaptiveText> ProgressBarText;
    Ref<AdaptiveText> MaxCapacityText;
    Ref<ui::Node> ProgressFlare;
    /// Marks the break point on the bar.
    Ref<ui::Node> Tooltip;
    Ref<AdaptiveText> TooltipText;
    Ref<BaseIAPView> IAPView;
    Ref<BaseButton> BreakButton;
    Ref<ui::Node> ButtonGoldBorder;
    Ref<ui::Node> FreeTagContainer;
    Ref<ui::Node> BreakOverlay;
    /// With the state "Break".
    Ref<Animator> OverlayPiggyBreakAnimator;
    Ref<ui::Node> Confetti;
};

/// The piggy, how full it is, and the button that breaks it.
class PiggyView : public BaseFullScreenView<PiggyFullViewRefs>, public IIAPViewContainer, public ITutorialMaskView {
public:
    void Show(const std::any& model) override;

    void PurchaseSucess(const std::vector<GameReward>& rewards, Vec3 position) override;
    Vec2 TutorialPosition() const override { return CentredOn(*_viewRefs.InfoButton); }
    void UseClicked() override;

private:
    PiggyBankSystem& Piggy() const { return *_viewRefs.LiveOpsSystem; }
    void InitializeButtons() override;
    void AnimateIn() override;

    void ResetValues();
    void UpdateView();
    void SetCoins();
    void SetTooltip();
    /// The piggy is also opened from its button, outside home's queue: it takes no turn from another popup or step
    /// that is out.
    void MoveHomeOn();
    void SetBreakButtonState(bool isBreakableOrFull);
    /// Where on the bar that many coins reach, from its middle.
    float BarPosition(int coins) const;
    void ShowTutorial();
    void PlayBreakAnimation(int coinsEarned);
    std::vector<Ref<ui::Node>> PartsHiddenByBreak() const;

    /// What the view showed last, so that the bar can grow from there.
    DBInt _prevCoinsInPiggy{"PiggyBankShownCoins"};
    tween::Sequence _animateInSeq;
    tween::Sequence _breakAnimationSequence;
};

} // namespace velkit
