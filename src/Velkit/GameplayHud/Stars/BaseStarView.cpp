/*
 * Animates a star's fill as it drops off its base and returns to it. The fill's resting scale and
 * position are stored at initialization, and resets, falls and returns work from them. All motion
 * runs in a single sequence, which each new change kills before it goes on. The timer's star
 * records its state before calling the shared code, because that code picks the base picture from
 * it.
 */
#include "Velkit/GameplayHud/Stars/BaseStarView.h"

#include "Velkit/UI/Widgets/Pictures.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

BaseStarView::BaseStarView(ui::Node& node, float size)
    : _starBaseImage(widgets::Picture(node.Size(size), {}, size).Named("Base")),
      _starFillImage(widgets::Picture(node, "common/star", size).Named("Fill")) {}

void BaseStarView::Initialize(const BaseStarLevelViewConfig& config) {
    _starFillScale = _starFillImage->LocalScale();
    _starFillDefaultPosition = _starFillImage->LocalPosition();
    _viewConfigs = &config;
}

void BaseStarView::Show() {
    // Virtual, so a timer star also goes back to its active base here.
    ResetFillStar();
    SetStarFillState(true);
}

void BaseStarView::ResetFillStar() {
    _motion.Kill();
    _isFalling = false;
    // A fall leaves the fill faded, shrunk and lowered, so all three are undone.
    _starFillImage->SetAlpha(1);
    _starFillImage->SetLocalScale(_starFillScale);
    _starFillImage->SetLocalPosition(_starFillDefaultPosition);
    ApplyTheme();
}

void BaseStarView::StarLost() {
    ApplyTheme();
    const float seconds = _viewConfigs->AnimateOutStarDuration;
    // The fill's node stays active until the fall ends, so this flag is what makes IsStarActive
    // false at once.
    _isFalling = true;
    _motion.Kill();
    // A swell of 0.2 s comes first; then shrinking, sinking by 30 and fading run together. At a
    // duration of 0.3 the whole takes 0.5 s.
    _motion =
        tween::Sequence(*this)
            .Append(tween::Scale(_starFillImage, 1.3f, 0.2f).Ease(Ease::OutSine))
            .Append(tween::Scale(_starFillImage, 0.7f, seconds).Ease(Ease::InOutSine))
            .Join(tween::LocalMoveY(_starFillImage, _starFillDefaultPosition.y - 30, seconds).Ease(Ease::InOutQuad))
            .Join(tween::Fade(_starFillImage, 0, seconds).Ease(Ease::Linear))
            .OnComplete([this] { SetStarFillState(false); });
}

void BaseStarView::StarGained() {
    _starFillImage->SetLocalScale(1);
    ApplyTheme();
    SetStarFillState(true);
    const BaseStarLevelViewConfig& config = *_viewConfigs;
    const float seconds = config.AnimateOutStarDuration;
    _isFalling = false;
    _motion.Kill();
    // Moves and fades in from wherever the fill now is, so a fall cut short turns back without a
    // jump. A short pulse in scale follows.
    _motion = tween::Sequence(*this)
                  .Append(tween::LocalMove(_starFillImage, _starFillDefaultPosition, seconds).Ease(Ease::InOutQuad))
                  .Join(tween::Fade(_starFillImage, 1, seconds).Ease(Ease::Linear))
                  .Append(tween::Scale(_starFillImage, config.StarScaleUp, config.StarScaleUpDuration)
                              .Ease(config.StarScaleUpEase))
                  .Append(tween::Scale(_starFillImage, 1, config.StarScaleUpDuration).Ease(Ease::OutSine));
}

void BaseStarView::ApplyTheme() {
    _starBaseImage->SetSprite(_viewConfigs->GetStarBG(_starBGType));
}

void StarsView::Initialize(const BaseStarLevelViewConfig& config) {
    BaseStarView::Initialize(config);
    Hide();
}

void StarsView::Show() {
    GetNode().SetActive(true);
    BaseStarView::Show();
}

void StarsView::Hide() {
    GetNode().SetActive(false);
}

void StarsTimerView::Initialize(float posX, const StarTimerViewConfigs& viewConfigs) {
    GetNode().SetLocalPosition({posX, GetNode().LocalPosition().y, 0});
    // With one argument this picks the base class's overload, which stores the settings.
    Initialize(viewConfigs);
}

void StarsTimerView::ResetFillStar() {
    _starBGType = StarBGType::Active;
    BaseStarView::ResetFillStar();
}

void StarsTimerView::StarLost() {
    _starBGType = StarBGType::Lost;
    BaseStarView::StarLost();
}

void StarsTimerView::StarGained() {
    _starBGType = StarBGType::Active;
    BaseStarView::StarGained();
}

} // namespace velkit
