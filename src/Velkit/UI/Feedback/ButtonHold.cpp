/*
 * Tweens a node between the scale it had at creation and a slightly smaller one as the finger
 * lands and lifts.
 */
#include "Velkit/UI/Feedback/ButtonHold.h"

#include "engine/tween/Tweens.h"

namespace velkit {

void ButtonHold::OnCreate() {
    if (UseCurrentRect) {
        Container = GetNode();
    }
    _scale = Container->LocalScale();
}

void ButtonHold::ScaleTo(Vec3 scale) {
    // A quick release comes while the squash still runs; two live tweens would pull the scale both
    // ways.
    _tween.Kill();
    _tween = tween::Scale(Container, scale, Duration).Unscaled();
}

TouchImpact::TouchImpact(Node& container, float downScaleOffset, float duration) {
    Container = container;
    DownScaleOffset = downScaleOffset;
    Duration = duration;
    // Otherwise OnCreate would replace the given container with the component's own node.
    UseCurrentRect = false;
}

} // namespace velkit
