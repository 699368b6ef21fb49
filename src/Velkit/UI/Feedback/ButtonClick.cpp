/*
 * Plays a short scale punch on a node. OnStart records the resting scale, Punch swings around it,
 * and Settle restores it however the sequence ends.
 */
#include "Velkit/UI/Feedback/ButtonClick.h"

#include "engine/tween/Tweens.h"

namespace velkit {

void ScalePunch::OnStart() {
    // UseCurrentTransform wins over Transform, so a given node counts only once the flag is
    // cleared.
    _transform = UseCurrentTransform || !Transform ? Ref(GetNode()) : Transform;
    // Only x is kept and later applied to the whole scale, so the node should be scaled evenly.
    _originalScale = _transform->LocalScale().x;
}

void ScalePunch::Punch() {
    if (_isPlaying || !_transform) {
        return;
    }
    // Killing settles the old punch, so the new one is marked as playing only afterwards.
    _sequence.Kill();
    _isPlaying = true;
    _transform->SetLocalScale(_originalScale);
    // From a resting scale of 1 this goes to 0.94, then 1.06, then back to 1, in 0.5 seconds
    // altogether.
    _sequence = tween::Sequence(*this)
                    .Append(tween::Scale(_transform, _originalScale - _scale, _scaleInTime).Ease(Ease::InBack))
                    .Append(tween::Scale(_transform, _originalScale + _scale, _scaleOutTime).Ease(Ease::InOutBack))
                    .Append(tween::Scale(_transform, _originalScale, _scaleBackTime).Ease(Ease::OutBack))
                    .Unscaled()
                    .OnKill([this] { Settle(); });
}

void ScalePunch::Settle() {
    _isPlaying = false;
    if (_transform) {
        _transform->SetLocalScale(_originalScale);
    }
}

} // namespace velkit
