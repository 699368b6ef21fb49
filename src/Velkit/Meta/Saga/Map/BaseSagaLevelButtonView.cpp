/*
 * Switches a level's button between its raised and lowered looks and animates the change. Show
 * stores the level and state, resets the view and lowers the button at once; ActivateLevelButton
 * raises it later. Both ways lead through SetRaised, which updates the flag before SetButtonScale
 * reads it. Raising scales the medal while growing in scales the whole node, so the two sizes stay
 * independent.
 */
#include "Velkit/Meta/Saga/Map/BaseSagaLevelButtonView.h"

#include "Velkit/Meta/Saga/Map/SagaMapConfigs.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float GrowSeconds = 0.3f;

} // namespace

void BaseSagaLevelButtonView::Show(int level, MetaSagaButtonState buttonState) {
    _level = level;
    _buttonState = buttonState;
    ResetState();
    _refs.Button->OnClick.Subscribe(*this, [this] { OnButtonClick(); });
    // Levels count from zero in code and from one on screen: level 0 is named "Level1" and
    // labelled "1".
    _refs.Button->SetName(fmt::format("Level{}", level + 1));
    _refs.Button->Label->SetText(std::to_string(level + 1));
    DeactivateLevelButton(false);
}

void BaseSagaLevelButtonView::ResetState() {
    _scaleTween.Kill();
    _refs.FillBar->Set(false, false);
    _refs.ParticlesParent->SetActive(false);
    // Undoes HideForGrowth, which would otherwise leave a reused cell at zero size.
    GetNode().SetLocalScale(1);
    GetNode().SetActive(true);
}

void BaseSagaLevelButtonView::HideForGrowth() {
    GetNode().SetLocalScale(0);
    GetNode().SetActive(true);
}

// The caller gets the tween and this class keeps no handle to it; _scaleTween is for the medal
// alone.
Tween BaseSagaLevelButtonView::GrowIn(Action onComplete) {
    return tween::Scale(GetNode(), 1, GrowSeconds).Ease(Ease::OutBack).OnComplete(std::move(onComplete));
}

void BaseSagaLevelButtonView::SetLevelForAnimation(bool canHaveFillBar) {
    ForceSetFillBar(false, canHaveFillBar);
    // Changes the look but not _buttonState, so the next raise or lowering brings back the look of
    // the real state.
    UpdateButtonsView(MetaSagaButtonState::Locked);
}

void BaseSagaLevelButtonView::ActivateLevelButton(bool canAnimate) {
    SetRaised(true, canAnimate);
    // A completed level is raised too, but without the motion that calls for a tap.
    if (_buttonState != MetaSagaButtonState::Completed) {
        _refs.Button->Motion().PlayCTAAnimationForced();
    }
}

void BaseSagaLevelButtonView::TryActivateLevelButton(bool canAnimate) {
    // Keeps a button that is already up from starting its scaling and motion again.
    if (!_isScaledUp) {
        ActivateLevelButton(canAnimate);
    }
}

void BaseSagaLevelButtonView::DeactivateLevelButton(bool canAnimate) {
    SetRaised(false, canAnimate);
    _refs.Button->Motion().PlayDefaultAnimation();
}

void BaseSagaLevelButtonView::SetRaised(bool isRaised, bool canAnimate) {
    _isScaledUp = isRaised;
    UpdateButtonsView(_buttonState);
    _refs.ParticlesParent->SetActive(isRaised);
    _refs.GoldenBase->SetActive(isRaised);
    _refs.WhiteBase->SetActive(!isRaised);
    SetButtonScale(canAnimate);
}

void BaseSagaLevelButtonView::SetButtonScale(bool canAnimate) {
    const auto& configs = BaseSagaLevelViewConfigs::Get();
    const bool isCompleted = _buttonState == MetaSagaButtonState::Completed;
    // Completion matters to the size only while raised. A lowered button takes ScaleDownValue in
    // any state.
    const float raised = isCompleted ? configs.ScaleUp3StarValue : configs.ScaleUpValue;
    const float scale = _isScaledUp ? raised : configs.ScaleDownValue;
    // Ended even when nothing is to be animated, or a running tween would overwrite the scale set
    // below.
    _scaleTween.Kill();
    if (!canAnimate) {
        _refs.Medal->SetLocalScale(scale);
    } else if (_isScaledUp) {
        _scaleTween = tween::Scale(*_refs.Medal, scale, configs.ScaleUpDuration).Ease(configs.ScaleUpEase);
    } else {
        _scaleTween = tween::Scale(*_refs.Medal, scale, configs.ScaleDownDuration).Ease(configs.ScaleDownEase);
    }
}

void BaseSagaLevelButtonView::UpdateButtonsView(MetaSagaButtonState state) {
    const auto& colors = BaseSagaLevelViewConfigs::Get().LevelViewsData;
    // A state without an entry in the configs gets the locked slab instead of a failed lookup.
    _refs.Button->SetLook(colors.Contains(state) ? SlabLook(colors.At(state)) : SlabLook(Surface::Locked));
    if (state == MetaSagaButtonState::Completed || state == MetaSagaButtonState::Locked) {
        _refs.Button->Motion().PlayDefaultAnimation();
    }
}

void BaseSagaLevelButtonView::PlayFillBarAnimation(Action onComplete) {
    const auto& configs = BaseSagaLevelViewConfigs::Get();
    _refs.FillBar->PlayFill(configs.FillBarDelay, configs.FillBarDuration, configs.FillBarEase, std::move(onComplete));
}

} // namespace velkit
