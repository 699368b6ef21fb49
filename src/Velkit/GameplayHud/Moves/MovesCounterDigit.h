#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Sequence.h"

namespace velkit {

/// How a digit rolls: over so many seconds, by so many units and degrees.
struct DigitRoll {
    float MoveTextAnimationDuration = 0;
    float MoveTextHeightOffset = 0;
    float MoveTextRotationAngle = 0;
    Ease MovesTextUpdateEase = Ease::OutQuad;

    RECORD_FIELDS(MoveTextAnimationDuration, MoveTextHeightOffset, MoveTextRotationAngle, MovesTextUpdateEase);
};

/// One column of a counter, whose digit rolls over to the next.
class MovesCounterDigit : public Component {
public:
    /// The two texts lie at the column's centre, and swap roles after each roll.
    MovesCounterDigit(AdaptiveText& active, AdaptiveText& hidden) : _textActive(active), _textHidden(hidden) {}

    void Initialize(const DigitRoll& config);
    void ResetHiddenText();
    void SetDigit(char digit, bool forceImmediate);
    /// A roll that is under way ends on the newest digit.
    void AnimateDigit(char newDigit);
    void SetVisible(bool visible) { GetNode().SetActive(visible); }

private:
    /// From 0, at rest, to 1, when the hidden text has taken the active one's place.
    void Pose(float progress);

    Ref<AdaptiveText> _textActive;
    Ref<AdaptiveText> _textHidden;
    DigitRoll _config;
    Tween _roll;
};

} // namespace velkit
