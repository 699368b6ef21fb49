#pragma once

#include "Velkit/Booster/BaseBooster.h"
#include "Velkit/TutorialMask/TutorialMaskViewData.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "Velkit/UI/Widgets/Indicators.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Sequence.h"

namespace velkit {

class BaseBoosterUseView;

/// The bar, as its buttons see it.
class IBoosterUseView {
public:
    virtual ~IBoosterUseView() = default;

    virtual void OnShowBooster(float impact) = 0;
    virtual void OnHideBooster() = 0;
    virtual void UseBooster(BaseBoosterUseView& booster) = 0;
};

struct BoosterUseViewRefs {
    /// The part that slides, and inside it the part that is punched.
    Ref<ui::Node> BoosterTransform;
    Ref<ui::Node> BoosterViewRect;
    Ref<BaseButton> UseButton;
    Ref<Node> Icon;
    /// Behind the icon while the booster is open; the gameplay view gives it the theme's colour.
    Ref<ui::Panel> IconBackground;
    Ref<Node> LockedObject;
    /// Tinted by the gameplay view, in the theme's colour for a locked booster.
    Ref<ui::Image> LockedIcon;
    Ref<AdaptiveText> UnlockLevelText;
    Ref<Badge> InventoryObject;
    Ref<Node> InfinityObj;
    Ref<Node> CostObject;
    Ref<AdaptiveText> CostText;
    /// The plus that leads to the buy popup.
    Ref<Node> CostObjectRVDriven;
    Ref<SpeechBubble> UnlockBubbleObject;
    /// The trigger "CTA" has the button call for attention, again and again while the bool "isLooping" is set.
    Ref<Animator> CallAnimator;
};

/// One button of the booster bar.
class BaseBoosterUseView : public Component, public ITutorialMaskView {
public:
    BaseBoosterUseView(BaseBooster& booster, BoosterUseViewRefs refs) : _booster(booster), _refs(refs) {}

    const BoosterUseViewRefs& Refs() const { return _refs; }
    ui::Node& BoosterTransform() const { return *_refs.BoosterTransform; }
    velkit::BoosterType BoosterType() const { return _booster->BoosterType(); }
    bool IsUnlocked() const { return _booster->IsUnlocked(); }
    Sprite BoosterIcon() const { return _booster->ViewConfig().BoosterUnlockPopupSprite; }
    bool CanShowTutorial() const { return _booster->CanShowTutorial(); }
    void TutorialCompleted() { _booster->TutorialCompleted(); }

    void Initialize(IBoosterUseView& iBoosterUseView);
    void Uninitialize();
    void UpdateState();

    Vec2 TutorialPosition() const override { return CentredOn(GetNode()); }
    void UseClicked() override;
    void ShowUnlockBubble();
    void ActivateWarning();
    void DeactivateWarning() { _refs.UseButton->Motion().PlayDefaultAnimation(); }
    /// Pops the count, for boosters that have flown in.
    void BoosterCollectionComplete();

private:
    void ApplyBooster();
    void OnShowBooster();
    void Punch();

    Ref<BaseBooster> _booster;
    BoosterUseViewRefs _refs;
    Ref<IBoosterUseView> _iBoosterUseView;
    tween::Sequence _unlockInfoSequence;
    Tween _punchTween;
};

} // namespace velkit
