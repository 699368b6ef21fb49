/*
 * Starts a timer when the pointer goes down and, when it lifts, reports the end of a hold or a
 * mere tap, depending on whether the timer ran out first.
 */
#include "Velkit/Revive/HoldToSeeBoard.h"

namespace velkit {

void HoldToSeeBoard::OnDisable() {
    _wait.Kill();
    _prompt->SetActive(false);
}

void HoldToSeeBoard::OnPointerDown(const ui::PointerEvent& /*event*/) {
    _isHeld = false;
    _wait.Kill();
    _wait = tween::DelayedCall(*this, _holdThreshold, [this] {
        _isHeld = true;
        _holdToSeeBoard->OnHold();
    });
}

void HoldToSeeBoard::OnPointerUp(const ui::PointerEvent& /*event*/) {
    _wait.Kill();
    std::exchange(_isHeld, false) ? _holdToSeeBoard->OnRelease() : _holdToSeeBoard->Reset();
}

} // namespace velkit
