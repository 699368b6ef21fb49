/*
 * Rolls one character into the next with two texts that trade roles. SetDigit either writes the
 * text in view at once, or writes the hidden one and lets Roll bring it in; when the roll ends the
 * two are swapped and ResetTexts puts each in its place. The _isAnimating flag tells which of them
 * holds the latest character.
 */
#include "Velkit/MainMenu/NoMeta/CounterDigit.h"

#include "engine/ui/UiTweens.h"

namespace velkit {

std::string_view CounterDigit::Digit() const {
    // The swap waits for the end of a roll, so until then the newest character is in the hidden
    // text.
    return (_isAnimating ? _textHidden : _textActive)->Content();
}

void CounterDigit::SetDigit(std::string_view digit, bool animate) {
    // Measured against the digit that is rolling in, so that a change back during a roll is not lost.
    if (Digit() == digit) {
        return;
    }
    if (!animate) {
        _animSequence.Kill();
        // Cleared along with the roll, or Digit() would go on reading the hidden text. ResetTexts
        // then undoes whatever movement the roll had got to.
        _isAnimating = false;
        _textActive->SetText(std::string(digit));
        ResetTexts();
        return;
    }
    // During a roll only the arriving text changes and the running sequence carries it in. If 3 is
    // rolling to 4 and 5 is set, 5 is what lands.
    _textHidden->SetText(std::string(digit));
    if (!_isAnimating) {
        Roll();
    }
}

void CounterDigit::Roll() {
    const NoMetaMainMenuViewConfigs& config = _config;
    const float seconds = config.LevelTextAnimationDuration;
    AdaptiveText& leaving = *_textActive;
    AdaptiveText& arriving = *_textHidden;
    _isAnimating = true;
    _animSequence =
        tween::Sequence(*this)
            .Append(
                tween::AnchoredMoveY(leaving, config.LevelTextHeightOffset, seconds).Ease(config.LevelTextUpdateEase))
            .Join(tween::LocalRotate(leaving, {config.LevelTextRotationAngle, 0, 0}, seconds)
                      .Ease(config.LevelTextUpdateEase))
            .Join(tween::Fade(leaving, 0, seconds).Ease(config.LevelTextUpdateEase))
            .Join(tween::AnchoredMoveY(arriving, 0, seconds).Ease(config.LevelTextUpdateEase))
            .Join(tween::LocalRotate(arriving, Vec3(0), seconds).Ease(config.LevelTextUpdateEase))
            .Join(tween::Fade(arriving, 1, seconds).Ease(config.LevelTextUpdateEase))
            .OnComplete([this] {
                // Swapped before the reset, which goes by role: the other way round, the old
                // character would be put back in view.
                std::swap(_textActive, _textHidden);
                _isAnimating = false;
                ResetTexts();
            });
}

void CounterDigit::ResetTexts() {
    _textActive->SetAnchoredY(0);
    _textActive->SetLocalEuler(Vec3(0));
    _textActive->SetAlpha(1);
    // Roll names only the end values, so the next roll starts from what is set here.
    _textHidden->SetAnchoredY(-_config.LevelTextHeightOffset);
    _textHidden->SetLocalEuler({-_config.LevelTextRotationAngle, 0, 0});
    _textHidden->SetAlpha(0);
}

} // namespace velkit
