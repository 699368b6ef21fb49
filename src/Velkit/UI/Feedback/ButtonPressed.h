#pragma once

#include "Velkit/Kit.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace engine {
class Animator;
}

namespace velkit {

NAMED_ENUM(ButtonAnimationState, None, Default, Pressed, Idle, CTA, Dead);

/// Drives a button's animator, whose triggers are named after the states. Asking for the state it is in does nothing.
class ButtonPressed : public Component, public ui::PointerHandler {
public:
    explicit ButtonPressed(Animator& buttonAnimator);

    void PlayDefaultAnimation() { Play(ButtonAnimationState::Default); }
    void PlayIdleAnimation() { Play(ButtonAnimationState::Idle); }
    void PlayPressedAnimation() { Play(ButtonAnimationState::Pressed); }
    void PlayDeadAnimation() { Play(ButtonAnimationState::Dead); }
    /// The call to action: the button pulses until it is pressed.
    void PlayCTAAnimation() { Play(ButtonAnimationState::CTA); }
    void PlayCTAAnimationForced();

    ButtonAnimationState AnimationState() const { return _animationState; }
    void SetButtonDefaultState(bool activeByDefault) { _inactiveByDefault = !activeByDefault; }
    bool IsInactiveByDefault() const { return _inactiveByDefault; }

    void OnPointerDown(const ui::PointerEvent&) override { PlayPressedAnimation(); }
    void OnPointerUp(const ui::PointerEvent&) override { PlayDefaultAnimation(); }

protected:
    void OnEnable() override { PlayDefaultAnimation(); }
    /// The animator starts over when it is next shown, and so must the record of its state.
    void OnDisable() override { _animationState = ButtonAnimationState::None; }

    Ref<Animator> _buttonAnimator;

private:
    void Play(ButtonAnimationState state);

    bool _inactiveByDefault = false;
    ButtonAnimationState _animationState = ButtonAnimationState::None;
};

/// The same for the map's round level buttons.
class CircleButtonPressed : public ButtonPressed {
public:
    using ButtonPressed::ButtonPressed;

    /// Fires the call to action whatever the state, and does not record it.
    void PlayActiveAnimation();
    void SetAnimatorSpeed(float speed);
};

} // namespace velkit
