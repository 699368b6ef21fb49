/*
 * Plays an object's movements as a small state machine driven by trigger names. Each public step
 * sets its flags and hands a trigger to `SetTrigger`, which stops the running tweens, puts the
 * body back to rest and starts the new movement. `_isFilling` keeps repeated fill calls from
 * restarting the wobble, and `_canPlayIdle` records that the object is built, so that the pop and
 * a later enable lead into the built idle.
 */
#include "Velkit/Meta/World/MetaObjectAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace velkit {
namespace {

constexpr float SpawnDelaySeconds = 0.7f;
constexpr float InSeconds = 0.45f;
constexpr float FillWobbleSeconds = 0.22f;
constexpr float FillWobble = 0.06f;
constexpr float PopScale = 1.22f;
constexpr float PopHeight = 0.35f;
constexpr float BreathSeconds = 1.8f;
constexpr float SpinSeconds = 5;

} // namespace

void MetaObjectAnimation::Spawn(Action callback) {
    Body->SetActive(false);
    tween::DelayedCall(*this, SpawnDelaySeconds, [this, callback = std::move(callback)] {
        Body->SetActive(true);
        SetTrigger(In);
        // Called as the drop-in starts, not when it ends; a trigger set from the callback would
        // cut the drop-in short.
        Invoke(callback);
    });
}

void MetaObjectAnimation::StartFill() {
    if (!_isFilling) {
        _isFilling = true;
        SetTrigger(Fill);
    }
}

void MetaObjectAnimation::StopFill() {
    if (_isFilling) {
        _isFilling = false;
        SetTrigger(Idle);
    }
}

void MetaObjectAnimation::Completed() {
    // Cleared here so that a `StopFill` arriving after the purchase does nothing; otherwise its
    // "Idle" trigger would cut off the pop.
    _isFilling = false;
    _canPlayIdle = true;
    SetTrigger(Out);
}

void MetaObjectAnimation::CompletedIdle() {
    _canPlayIdle = true;
    SetTrigger(IdleCompleted);
}

void MetaObjectAnimation::OnEnable() {
    if (_canPlayIdle) {
        SetTrigger(IdleCompleted);
    }
}

// Leaves `_spin` alone, so a spinner keeps turning through a change of trigger.
void MetaObjectAnimation::Rest() {
    _clip.Kill();
    _loop.Kill();
    Body->SetLocalScale(1);
    Body->SetLocalPosition(Vec3(0));
}

void MetaObjectAnimation::SetTrigger(std::string_view trigger) {
    // A view is kept, not a copy: the text must outlive this component, as the class's constants
    // do. "Idle" has no branch below, since `Rest` is all it needs.
    _state = trigger;
    Rest();
    if (trigger == In) {
        Body->SetLocalScale(0);
        _clip = tween::Scale(Body, 1, InSeconds).Ease(Ease::OutBack, 2.2f);
    } else if (trigger == Fill) {
        _loop = tween::Scale(Body, Vec3(1 + FillWobble, 1 - FillWobble, 1 + FillWobble), FillWobbleSeconds)
                    .Ease(Ease::InOutSine)
                    .Loops(-1, LoopType::Yoyo);
    } else if (trigger == Out) {
        // A hop and a squash, then it settles into its idle.
        _clip = tween::Sequence(*this)
                    .Append(tween::Scale(Body, PopScale, 0.14f).Ease(Ease::OutQuad))
                    .Join(tween::LocalMoveY(Body, PopHeight, 0.14f).Ease(Ease::OutQuad))
                    .Append(tween::Scale(Body, 1, 0.4f).Ease(Ease::OutBack, 2.5f))
                    .Join(tween::LocalMoveY(Body, 0, 0.3f).Ease(Ease::InQuad))
                    .OnComplete([this] {
                        if (_canPlayIdle) {
                            SetTrigger(IdleCompleted);
                        }
                    });
    } else if (trigger == IdleCompleted) {
        _loop = tween::ScaleY(Body, 1.025f, BreathSeconds).Ease(Ease::InOutSine).Loops(-1, LoopType::Yoyo);
        // The idle can be triggered again while the spinner turns; the check keeps a second
        // rotation from being stacked on the first.
        if (Spinner && !_spin.IsActive()) {
            _spin = tween::LocalRotate(Spinner, Spinner->LocalEuler() + Vec3(0, 0, -360), SpinSeconds,
                                       tween::Turn::Beyond360)
                        .Ease(Ease::Linear)
                        .Loops(-1, LoopType::Incremental);
        }
    }
}

} // namespace velkit
