/*
 * Rolls one digit into the next with two overlaid texts: one leaves the centre while the other
 * arrives, and then they trade roles. One progress value from 0 to 1 drives the position, tilt and
 * alpha of both.
 */
#include "Velkit/GameplayHud/Moves/MovesCounterDigit.h"

#include "engine/tween/Tweens.h"

namespace velkit {

void MovesCounterDigit::Initialize(const DigitRoll& config) {
    _config = config;
    ResetHiddenText();
}

void MovesCounterDigit::ResetHiddenText() {
    _roll.Kill();
    Pose(0);
}

void MovesCounterDigit::Pose(float progress) {
    // At progress 0.25 the active text has gone a quarter of the way at alpha 0.75, while the
    // hidden one is three quarters short at alpha 0.25.
    const auto place = [this](AdaptiveText& text, float past) {
        text.SetAnchoredPosition({0, -past * _config.MoveTextHeightOffset});
        text.SetLocalEuler({past * _config.MoveTextRotationAngle, 0, 0});
        text.SetAlpha(Clamp(1 - std::abs(past), 0.0f, 1.0f));
    };
    place(*_textActive, progress);
    place(*_textHidden, progress - 1);
}

void MovesCounterDigit::SetDigit(char digit, bool forceImmediate) {
    const std::string text(1, digit);
    if (forceImmediate) {
        _textActive->SetText(text);
        ResetHiddenText();
    } else if (_roll.IsActive() || _textActive->Content() != text) {
        AnimateDigit(digit);
    }
}

void MovesCounterDigit::AnimateDigit(char newDigit) {
    _textHidden->SetText(std::string(1, newDigit));
    // The roll under way already brings in the hidden text, so changing that text is enough.
    if (_roll.IsActive()) {
        return;
    }
    _roll = tween::Float(*this, 0, 1, _config.MoveTextAnimationDuration, [this](float progress) { Pose(progress); })
                .Ease(_config.MovesTextUpdateEase)
                .OnComplete([this] {
                    std::swap(_textActive, _textHidden);
                    Pose(0);
                });
}

} // namespace velkit
