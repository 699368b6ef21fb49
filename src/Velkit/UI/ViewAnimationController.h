#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Graphic.h"

namespace velkit {

/// The entries and exits of a full-screen view. They return to the scale and alpha found when it was made.
class ViewAnimationController {
public:
    ViewAnimationController() = default;
    /// A view without a backdrop gives no overlay.
    ViewAnimationController(ui::Node& container, Ref<ui::Graphic> overlay);

    void MoveIn(Vec3 startScale, float scaleDuration, float fadeDuration, float delay, Ease ease);
    void MoveInAndFade(ui::CanvasGroup& group, Vec3 startScale, float duration, Ease ease, float delay);
    void MoveOut(Action onComplete, Vec3 endScale, float fadeDuration, float scaleDuration, Ease ease);

    /// These travel one whole screen, and end at `startPosition` when coming in.
    void SlideIn(Vec2 startPosition, float duration, Ease ease, float delay, bool fromLeft);
    void SlideOut(Action onComplete, float duration, Ease ease, float delay, bool fromLeft);
    void SlideUp(Vec2 startPosition, float duration, Ease ease, float delay);
    void SlideDown(Action onComplete, float duration, Ease ease, float delay);

private:
    tween::Sequence& Restart(tween::Sequence& sequence);
    void SlideInFrom(Vec2 offScreen, Vec2 rest, float duration, Ease ease, float delay);
    void SlideOutTo(Vec2 offScreen, Action onComplete, float duration, Ease ease, float delay);
    /// In canvas units.
    Vec2 ScreenSize() const;

    Ref<ui::Graphic> _overlay;
    Ref<ui::Node> _container;
    Vec3 _localScale{1};
    float _overLayAlpha = 1;
    tween::Sequence _moveInSequence;
    tween::Sequence _moveOutSequence;
};

} // namespace velkit
