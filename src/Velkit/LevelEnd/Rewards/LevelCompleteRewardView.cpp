/*
 * Builds a reward cell and plays its entry: the picture scales or drops in, and its amount fades
 * in over it. Initialize records the resting pose, PlayAnimation sets the start values and tweens
 * back to that pose, and Reset restores it and hides the cell. All the tweens belong to _motion,
 * so resetting that one scope stops the entry and the count together. Subclasses supply the text
 * and may trigger an animator of their own.
 */
#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardView.h"

#include "Velkit/UI/Widgets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

LevelCompleteRewardView::LevelCompleteRewardView(ui::Node& cell, LevelCompleteRewardType type, Sprite icon)
    : RewardType(type), _cell(cell) {
    cell.Size(232, 300).Hidden().Group().SetAlpha(0);
    _rewardObject = ui::Box(cell, "Picture").Size(224).At(0, 40);
    // The glow hangs on the outer block, so it scales with the picture but does not drop with it.
    widgets::Glow(*_rewardObject, 380, widgets::GoldenLight.WithAlpha(0.4f));
    _rewardImageTransform = ui::Box(*_rewardObject).Size(224);
    _icon = widgets::Picture(*_rewardImageTransform, icon, 224);
    _rewardTextTransform = ui::Box(cell, "Amount").Size(256, 104).At(0, -112);
    _rewardText = widgets::OutlinedLabel(*_rewardTextTransform, "", 84).Stretch();
}

void LevelCompleteRewardView::Initialize() {
    _defaultScale = _rewardObject->LocalScale();
    _defaultYPos = _rewardImageTransform->LocalPosition().y;
}

void LevelCompleteRewardView::Reset() {
    // Comes first, so that no running tween overwrites the values restored below.
    _motion.Reset();
    _rewardText->SetText("");
    _rewardObject->SetLocalScale(_defaultScale);
    _cell->Group().SetAlpha(0);
    _rewardImageTransform->SetLocalPosition({0, _defaultYPos, 0});
    _rewardImageTransform->SetLocalScale(1);
}

void LevelCompleteRewardView::PlayAnimation(const LevelCompleteRewardAnimConfigs& animConfigs,
                                            float currentScaleMultiplier, float textDelayPerIteration,
                                            bool isStarsLevelComplete) {
    _motion.Reset();
    // Has to follow the reset above, because CountTo queues its tween in _motion.
    SetRewardText(animConfigs.TextDelay, animConfigs.TextCountDuration);
    // A cell with its own animator scales in even where the others drop in.
    const bool scalesIn = isStarsLevelComplete || _isFadingFromAnimator;
    SetValuesToDefault(animConfigs, scalesIn, currentScaleMultiplier);

    const auto entry = tween::Sequence(_motion).AppendCallback([this] { TriggerRewardAnimator(); });
    const float seconds = animConfigs.FadeDuration;
    if (!_isFadingFromAnimator) {
        entry.Insert(0, tween::Fade(_cell->Group(), 1, seconds).Ease(Ease::Linear));
    }
    if (scalesIn) {
        entry.Insert(0,
                     tween::Scale(_rewardObject, _defaultScale * currentScaleMultiplier, seconds).Ease(Ease::OutBack));
    } else {
        entry.Insert(0, CreateMoveAndJellySequence(animConfigs));
    }
    // Later cells pass a larger reduction and so wait less for their text. With a TextDelay of
    // 0.5, a reduction of 0.2 gives 0.3, while 0.6 would give -0.1 and is held at 0.05.
    const float textStart = std::max(0.05f, animConfigs.TextDelay - textDelayPerIteration);
    const float bounce = animConfigs.TextBounceDuration;
    entry.Insert(textStart, tween::Fade(_rewardTextTransform->Group(), 1, bounce).Ease(Ease::Linear))
        .Insert(textStart,
                tween::Scale(_rewardTextTransform, 1, bounce).Ease(Ease::OutBack, animConfigs.BounceOvershoot));
}

void LevelCompleteRewardView::SetValuesToDefault(const LevelCompleteRewardAnimConfigs& animConfigs, bool scalesIn,
                                                 float scaleMultiplier) {
    _rewardTextTransform->Group().SetAlpha(0);
    _rewardTextTransform->SetLocalScale(animConfigs.RewardTextInitialScale);
    // Only the chosen entry gets a start offset. A dropping block stands at its final size from
    // the outset, the same size that the other entry scales up to.
    if (scalesIn) {
        _rewardObject->SetLocalScale(animConfigs.RewardInitialScale);
    } else {
        _rewardObject->SetLocalScale(_defaultScale * scaleMultiplier);
        _rewardImageTransform->SetLocalPosition({0, _defaultYPos + animConfigs.RewardInitialYPos, 0});
    }
}

// The squash is inserted by time, while the recovery is appended after all else. With a
// MoveDuration of 0.5 and a SquishDelay of 0.3, the picture squashes from 0.3 to 0.4 and recovers
// from 0.5 to 0.65.
tween::Sequence LevelCompleteRewardView::CreateMoveAndJellySequence(const LevelCompleteRewardAnimConfigs& animConfigs) {
    return tween::Sequence(_motion)
        .Append(tween::LocalMoveY(_rewardImageTransform, _defaultYPos, animConfigs.MoveDuration)
                    .Ease(Ease::OutBack, animConfigs.RewardOvershoot))
        .Insert(animConfigs.SquishDelay,
                tween::Scale(_rewardImageTransform, Vec3(1, 0.9f, 1), 0.1f).Ease(Ease::OutBack))
        .Append(tween::Scale(_rewardImageTransform, 1, 0.15f).Ease(Ease::OutBack));
}

void LevelCompleteRewardView::CountTo(float target, float textDelay, float textDuration) {
    // Halves go to the even neighbour.
    const auto show = [this](float amount) { _rewardText->SetText(fmt::format("+{:.0f}", amount)); };
    // Fills the label at once, since the tween writes nothing until its delay is over.
    show(0);
    tween::Float(_motion, 0, target, textDuration, show).Delay(textDelay + 0.05f);
}

} // namespace velkit
