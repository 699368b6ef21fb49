/*
 * Plays a view's entries and exits as tween sequences on its container, with an optional overlay
 * fading alongside the scaling ones. One sequence is kept for entries and one for exits, and
 * Restart replaces the stored one before each new run. The slides reduce to SlideInFrom and
 * SlideOutTo, which differ from each other in that only the entry first places the container. The
 * container must be set, so a default-constructed controller has to be replaced before use.
 */
#include "Velkit/UI/ViewAnimationController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float AwayOverlayAlpha = 0.5f;
constexpr float ExitFadeStartSeconds = 0.1f;

} // namespace

// The scale and alpha are read here once, so the container and overlay must already have their
// resting look. Without an overlay the alpha of 1 goes unused.
ViewAnimationController::ViewAnimationController(ui::Node& container, Ref<ui::Graphic> overlay)
    : _overlay(overlay), _container(container), _localScale(container.LocalScale()),
      _overLayAlpha(overlay ? overlay->Alpha() : 1) {}

void ViewAnimationController::MoveIn(Vec3 startScale, float scaleDuration, float fadeDuration, float delay, Ease ease) {
    Restart(_moveInSequence).Insert(delay, tween::Scale(_container, _localScale, scaleDuration).Ease(ease));
    // Set outside the sequence, so the container already has its start scale while the delay runs.
    _container->SetLocalScale(startScale);
    if (_overlay) {
        _moveInSequence.Insert(delay, tween::Fade(*_overlay, _overLayAlpha, fadeDuration).Ease(Ease::Linear));
        _overlay->SetAlpha(AwayOverlayAlpha);
    }
}

void ViewAnimationController::MoveInAndFade(ui::CanvasGroup& group, Vec3 startScale, float duration, Ease ease,
                                            float delay) {
    // The fade takes half the time of the scaling: with a duration of 0.4 the group is opaque 0.2
    // seconds after the delay, while the card is still growing. The overlay is not touched.
    Restart(_moveInSequence)
        .Insert(delay, tween::Scale(_container, _localScale, duration).Ease(ease))
        .Insert(delay, tween::Fade(group, 1, duration / 2));
    group.SetAlpha(0);
    _container->SetLocalScale(startScale);
}

void ViewAnimationController::MoveOut(Action onComplete, Vec3 endScale, float fadeDuration, float scaleDuration,
                                      Ease ease) {
    Restart(_moveOutSequence)
        .Append(tween::Scale(_container, endScale, scaleDuration).Ease(ease))
        .OnComplete(std::move(onComplete));
    // The exit begins from the resting scale, whatever scale the container had just before.
    _container->SetLocalScale(_localScale);
    if (_overlay) {
        // The overlay starts to fade 0.1 seconds after the scaling: a fade of 0.3 and a scaling of
        // 0.4 both end at 0.4.
        _moveOutSequence.Insert(ExitFadeStartSeconds,
                                tween::Fade(*_overlay, AwayOverlayAlpha, fadeDuration).Ease(Ease::Linear));
        _overlay->SetAlpha(_overLayAlpha);
    }
}

void ViewAnimationController::SlideIn(Vec2 startPosition, float duration, Ease ease, float delay, bool fromLeft) {
    const float x = fromLeft ? -ScreenSize().x : ScreenSize().x;
    SlideInFrom({x, startPosition.y}, startPosition, duration, ease, delay);
}

void ViewAnimationController::SlideOut(Action onComplete, float duration, Ease ease, float delay, bool fromLeft) {
    // Here the flag names the side it leaves by: on a canvas 1080 wide, true sends it to x = -1080
    // and false to 1080. The height stays as it is.
    const float x = fromLeft ? -ScreenSize().x : ScreenSize().x;
    SlideOutTo({x, _container->AnchoredPosition().y}, std::move(onComplete), duration, ease, delay);
}

void ViewAnimationController::SlideUp(Vec2 startPosition, float duration, Ease ease, float delay) {
    SlideInFrom({startPosition.x, -ScreenSize().y}, startPosition, duration, ease, delay);
}

void ViewAnimationController::SlideDown(Action onComplete, float duration, Ease ease, float delay) {
    SlideOutTo({_container->AnchoredPosition().x, -ScreenSize().y}, std::move(onComplete), duration, ease, delay);
}

tween::Sequence& ViewAnimationController::Restart(tween::Sequence& sequence) {
    // Killed first, so that two runs in the same direction don't both drive the container. The
    // returned reference is the stored member, which lets callers add tweens to it.
    sequence.Kill();
    return sequence = tween::Sequence(*_container).Unscaled();
}

void ViewAnimationController::SlideInFrom(Vec2 offScreen, Vec2 rest, float duration, Ease ease, float delay) {
    Restart(_moveInSequence).Insert(delay, tween::AnchoredMove(*_container, rest, duration).Ease(ease));
    _container->SetAnchoredPosition(offScreen);
}

void ViewAnimationController::SlideOutTo(Vec2 offScreen, Action onComplete, float duration, Ease ease, float delay) {
    Restart(_moveOutSequence)
        .Insert(delay, tween::AnchoredMove(*_container, offScreen, duration).Ease(ease))
        .OnComplete(std::move(onComplete));
}

Vec2 ViewAnimationController::ScreenSize() const {
    const ui::Canvas* canvas = ui::Canvas::Of(*_container);
    // A container outside any canvas falls back to the reference size, so the slides still have a
    // distance to travel.
    return canvas ? canvas->RectSize() : ui::Canvas::ReferenceSize;
}

} // namespace velkit
