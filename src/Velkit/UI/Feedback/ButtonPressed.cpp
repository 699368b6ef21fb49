/*
 * Turns requests for a button state into animator triggers, and remembers the last state so that
 * repeats are dropped.
 */
#include "Velkit/UI/Feedback/ButtonPressed.h"

#include "engine/animation/Animator.h"

namespace velkit {

ButtonPressed::ButtonPressed(Animator& buttonAnimator) : _buttonAnimator(buttonAnimator) {}

void ButtonPressed::PlayCTAAnimationForced() {
    // Forgetting the state gets past the repeat check in Play; an inactive animator still blocks
    // the request.
    _animationState = ButtonAnimationState::None;
    PlayCTAAnimation();
}

void ButtonPressed::Play(ButtonAnimationState state) {
    // A request refused for an inactive animator is not recorded, so the same one can succeed
    // later.
    if (!_buttonAnimator->IsActiveAndEnabled() || _animationState == state) {
        return;
    }
    if (state == ButtonAnimationState::CTA) {
        _buttonAnimator->ResetTrigger(NameOf(ButtonAnimationState::Idle));
        _buttonAnimator->ResetTrigger(NameOf(ButtonAnimationState::CTA));
    }
    _buttonAnimator->SetTrigger(NameOf(state));
    _animationState = state;
}

void CircleButtonPressed::PlayActiveAnimation() {
    // Bypasses Play, so neither of its checks applies and AnimationState keeps its old value.
    _buttonAnimator->SetTrigger(NameOf(ButtonAnimationState::CTA));
}

void CircleButtonPressed::SetAnimatorSpeed(float speed) {
    _buttonAnimator->SetSpeed(speed);
}

} // namespace velkit
