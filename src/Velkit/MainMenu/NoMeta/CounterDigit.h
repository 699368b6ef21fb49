#pragma once

#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "engine/tween/Sequence.h"

namespace velkit {

struct NoMetaMainMenuViewConfigs {
    float LevelTextAnimationDuration = 0.4f;
    /// How far a digit travels as it rolls out, upwards; the next one comes from as far below.
    float LevelTextHeightOffset = 0;
    /// About the horizontal axis, as a digit leaves.
    float LevelTextRotationAngle = 0;
    Ease LevelTextUpdateEase = Ease::Linear;
    /// After a win the old number stays this long, while the page settles, before it rolls.
    float LevelTextAnimationDelay = 0;

    RECORD_FIELDS(LevelTextAnimationDuration, LevelTextHeightOffset, LevelTextRotationAngle, LevelTextUpdateEase,
                  LevelTextAnimationDelay);
};

/// One column of a rolling number. Two texts take turns: the one in view rolls up and away as the other rolls in.
class CounterDigit : public Component {
public:
    CounterDigit(AdaptiveText& first, AdaptiveText& second, const NoMetaMainMenuViewConfigs& config)
        : _textActive(first), _textHidden(second), _config(config) {}

    /// Nothing happens when the column shows that character already, or is rolling to it.
    void SetDigit(std::string_view digit, bool animate);
    /// What the column shows, or is rolling to.
    std::string_view Digit() const;
    bool IsAnimating() const { return _isAnimating; }

private:
    void Roll();
    /// The text in view at rest, and the other one waiting below.
    void ResetTexts();

    Ref<AdaptiveText> _textActive;
    Ref<AdaptiveText> _textHidden;
    const NoMetaMainMenuViewConfigs& _config;
    tween::Sequence _animSequence;
    bool _isAnimating = false;
};

} // namespace velkit
