/*
 * Slides a host's content out to the left and brings the warning panel in from the right. Showing
 * fills the panel from WarningSystem, marks the warnings as shown and follows the theme; Reset
 * undoes this for the panel, but does not move the host's content back. Both halves of the slide
 * share one tween handle, so killing it stops whichever is running.
 */
#include "Velkit/Warning/WarningView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

struct WarningViewThemeConfigs {
    explicit WarningViewThemeConfigs(const ThemeData& theme)
        : WarningColor(theme[Role::Inset]), WarningBorderColor(theme[Role::Bad].WithAlpha(0.45f)),
          ShadowColor(theme[Role::Card]) {}

    Color WarningColor;
    Color WarningBorderColor;
    Color ShadowColor;
};

} // namespace

WarningView::WarningView(const WarningViewRefs& refs, WarningContext context, bool canApplyTheme)
    : _refs(refs), _context(context), _canApplyTheme(canApplyTheme) {}

// Has to run while the panel stands at its resting place: every later slide starts or ends
// relative to this x.
void WarningView::Initialize() {
    _defaultX = _refs.Container->AnchoredPosition().x;
}

void WarningView::ShowWarning(Node& other) {
    Systems().WarningSystem().SetWarningsShown(true);
    UpdateView();
    _tween.Kill();
    // Measured from where `other` stands now. If it is at 0 and MoveDelta is 1000, it goes to
    // -1000, and the panel later comes from 1000 right of its own place.
    const float outX = other.LocalPosition().x - static_cast<float>(_warningConfigs.MoveDelta);
    _tween = tween::LocalMoveX(other, outX, _warningConfigs.ContainerMoveOutDuration)
                 .Ease(Ease::InBack)
                 .Unscaled()
                 .Owner(*this)
                 .OnComplete([this] { MoveIn(); });
}

void WarningView::MoveIn() {
    _refs.Container->SetActive(true);
    _refs.Container->SetAnchoredX(StartX());
    _tween.Kill();
    _tween = tween::AnchoredMoveX(*_refs.Container, _defaultX, _warningConfigs.ContainerMoveInDuration)
                 .Ease(Ease::OutBack)
                 .Unscaled();
}

void WarningView::ForceShowWarning(Node& other) {
    UpdateView();
    _refs.Container->SetActive(true);
    _tween.Kill();
    // Each call shifts `other` once more, so the host has to put it back between two calls.
    other.SetLocalPosition(other.LocalPosition() - axis::Right * static_cast<float>(_warningConfigs.MoveDelta));
    _refs.Container->SetAnchoredX(_defaultX);
    Systems().WarningSystem().SetWarningsShown(true);
}

void WarningView::Reset() {
    _tween.Kill();
    _refs.Container->SetAnchoredX(StartX());
    _refs.Container->SetActive(false);
    Systems().WarningSystem().SetWarningsShown(false);
    // UpdateView only shows entries and hides none, so an entry left visible here would still
    // stand in the next warning.
    for (const auto& [type, entry] : _warnings) {
        entry->Hide();
    }
    Systems().ThemeSystem().StateSubscription().UnSubscribe(*this);
}

void WarningView::UpdateView() {
    const auto [warnings, text] = Systems().WarningSystem().GetWarnings(_context);
    const bool costsLife = std::ranges::count(warnings, WarningType::Lives, &WarningData::WarningType) > 0;
    _refs.WarningHeading->SetKey(costsLife ? Key::Warning_Heading2 : Key::Warning_Heading);
    _refs.WarningViewContainer->AsRow(
        {.Gap = warnings.size() == 2 ? _warningConfigs.SpacingWith2Warning : _warningConfigs.Spacing});
    for (int index = 0; index < std::ssize(warnings); ++index) {
        // Entries stay in the row in the order they were first made; the index puts them in the
        // order of this list.
        ShowEntry(warnings[index]).GetNode().SetSiblingIndex(index);
    }
    _refs.WarningText->SetText(text);

    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
    // Applied at once, and after the entries exist, so that new ones get the current colours
    // without waiting for a theme change.
    ApplyTheme(Systems().ThemeSystem().CurrentTheme());
}

Warning& WarningView::ShowEntry(const WarningData& data) {
    // One entry per type is made on first use and then reused with fresh data.
    if (!_warnings.Contains(data.WarningType)) {
        _warnings.Set(data.WarningType, Warning::Create(*_refs.WarningViewContainer, data.WarningType));
    }
    Warning& entry = *_warnings.At(data.WarningType);
    entry.Initalize(data, _context);
    return entry;
}

void WarningView::ApplyTheme(ThemeType theme) {
    if (!_canApplyTheme) {
        return;
    }
    const auto& configs = Systems().ThemeSystem().GetThemeProperty(theme).Get<WarningViewThemeConfigs>();
    _refs.Container->SetTint(configs.WarningColor);
    // Only the colour changes; the border keeps the width the layout gave it.
    _refs.Container->SetBorder({_refs.Container->GetBorder().Width, configs.WarningBorderColor});
    for (const auto& [type, entry] : _warnings) {
        entry->ApplyTheme(configs.ShadowColor);
    }
}

} // namespace velkit
