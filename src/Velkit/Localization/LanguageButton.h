/*
 * Declares the button for one language, with its two looks and the settings of its feedback
 * bounce.
 */
#pragma once

#include "Velkit/Localization/Language.h"
#include "Velkit/Theme/ThemeType.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/Slab.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

namespace velkit {

// Scales are offsets from the button's resting scale, not factors, and times are seconds.
struct LanguageButtonViewConfig {
    float ScaleIn = 0.06f;
    float ScaleOut = 0.06f;
    float ScaleInTime = 0.1f;
    float ScaleOutTime = 0.2f;
    float ScaleBackTime = 0.2f;
    // Runs beside the growing step, so with both at 0.2 they end together.
    float FadeInTime = 0.2f;
};

/// One language in the language popup.
class LanguageButton : public Component {
public:
    void Initialize(Language language, Action action);
    void SetSelected(bool isSelected);
    void ApplyTheme(ThemeType theme);
    // Does nothing when `canPlay` is false, and leaves a running bounce alone.
    void FeedbackTween(bool canPlay);

    Ref<ui::Button> Button;
    Ref<Slab> Selected;
    Ref<Slab> Unselected;
    Ref<AdaptiveText> SelectedText;
    Ref<AdaptiveText> UnselectedText;

private:
    LanguageButtonViewConfig _config;
    // The resting scale, taken from Selected in Initialize.
    float _originalScale = 1;
    tween::Sequence _sequence;
};

} // namespace velkit
