/*
 * Shows one language as two stacked slabs, of which SetSelected reveals one, and plays a short
 * bounce as feedback. Initialize has to come before FeedbackTween, because it records the resting
 * scale that the bounce starts from and returns to.
 */
#include "Velkit/Localization/LanguageButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/Feedback/ButtonImpact.h"
#include "engine/ui/UiTweens.h"

namespace velkit {

void LanguageButton::Initialize(Language language, Action action) {
    Button->SetName(NameOf(language));
    SelectedText->SetText(LanguageExtension::OwnName(language));
    // Both faces carry the same name, so the text stays when the selection changes.
    UnselectedText->SetText(LanguageExtension::OwnName(language));
    _originalScale = Selected->LocalScale().x;
    OnTap(*Button, *this, std::move(action));
}

void LanguageButton::SetSelected(bool isSelected) {
    Selected->SetActive(isSelected);
    Unselected->SetActive(!isSelected);
}

void LanguageButton::ApplyTheme(ThemeType theme) {
    const auto& colors = Systems().ThemeSystem().GetThemeProperty(theme).MainProperties.LocalizationThemeConfigs;
    // Both slabs get the unselected colours, as the ring round the selected one marks the choice.
    for (const Ref<Slab>& slab : {Selected, Unselected}) {
        slab->Paint(colors.UnSelectedLanguageButtonColor, colors.UnSelectedLanguageButtonColor,
                    colors.UnselectedBaseColor);
    }
    SelectedText->SetTint(colors.UnselectedButtonTextColor);
    UnselectedText->SetTint(colors.UnselectedButtonTextColor);
}

void LanguageButton::FeedbackTween(bool canPlay) {
    if (!canPlay) {
        return;
    }
    const auto scaleBy = [this](float change, float seconds) {
        return tween::Scale(Selected, _originalScale + change, seconds);
    };
    // Stops a bounce still running, so that quick taps do not leave two tweens working on one
    // scale.
    _sequence.Kill();
    Selected->Group().SetAlpha(0.7f);
    Selected->SetLocalScale(_originalScale);
    // From a scale of 1 it shrinks to 0.94, grows to 1.06 and settles at 1, in 0.5 seconds
    // altogether. The fade is joined to the growing step, and unscaled time keeps the bounce going
    // when game time is slowed or paused.
    _sequence = tween::Sequence(*this)
                    .Append(scaleBy(-_config.ScaleIn, _config.ScaleInTime).Ease(Ease::InBack))
                    .Append(scaleBy(_config.ScaleOut, _config.ScaleOutTime).Ease(Ease::InOutBack))
                    .Join(tween::Fade(Selected->Group(), 1, _config.FadeInTime).Ease(Ease::Linear))
                    .Append(scaleBy(0, _config.ScaleBackTime).Ease(Ease::OutBack))
                    .Unscaled()
                    .OnKill([this] { Selected->SetLocalScale(_originalScale); });
}

} // namespace velkit
