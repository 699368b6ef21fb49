#pragma once

#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardsViewConfigs.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace velkit {

NAMED_ENUM(LevelCompleteRewardType, Coins, Piggy, Battlepass, Meta);

/// One cell of a level-complete screen's row of rewards: a picture that arrives, and then its amount.
class LevelCompleteRewardView : public Component {
public:
    /// Fills `cell`, and hides it.
    LevelCompleteRewardView(ui::Node& cell, LevelCompleteRewardType type, Sprite icon);

    const LevelCompleteRewardType RewardType;

    void Initialize();
    virtual bool IsRewardActive() const { return true; }
    virtual void PlayAnimation(const LevelCompleteRewardAnimConfigs& animConfigs, float currentScaleMultiplier,
                               float textDelayPerIteration, bool isStarsLevelComplete);
    virtual void Reset();
    /// From the start of `PlayAnimation` until the cell and its count have arrived.
    bool IsComingIn() const { return tween::IsTweening(_motion); }

protected:
    virtual void SetRewardText(float textDelay, float textDuration) = 0;
    virtual void TriggerRewardAnimator() {}
    /// Counts the amount up from nothing.
    void CountTo(float target, float textDelay, float textDuration);

    Ref<ui::Node> _cell;
    /// The block that is scaled; inside it, the part that drops in; inside that, the picture.
    Ref<ui::Node> _rewardObject;
    Ref<ui::Node> _rewardImageTransform;
    Ref<ui::Image> _icon;
    Ref<ui::Node> _rewardTextTransform;
    Ref<AdaptiveText> _rewardText;
    /// The cell's own animator brings it in, so the view only waits.
    bool _isFadingFromAnimator = false;
    /// Owns the entry and the count.
    Scope _motion;

private:
    tween::Sequence CreateMoveAndJellySequence(const LevelCompleteRewardAnimConfigs& animConfigs);
    void SetValuesToDefault(const LevelCompleteRewardAnimConfigs& animConfigs, bool scalesIn, float scaleMultiplier);

    Vec3 _defaultScale{1};
    float _defaultYPos = 0;
};

} // namespace velkit
