/*
 * Draws a toggle as a knob sliding over two stacked tracks. The knob component compares the
 * toggle's state with the last one it handled in each late update, so it follows a change however
 * it was made. A change moves the knob and fades the green track in or out over the faint one; the
 * first update after enabling places both at once.
 */
#include "Velkit/UI/Widgets/Switch.h"

#include "Velkit/Theme/WidgetThemeConfigs.h"
#include "Velkit/UI/Widgets/Labels.h"
#include "Velkit/UI/Widgets/Pictures.h"
#include "Velkit/UI/Widgets/Surfaces.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace velkit {
namespace {

constexpr float SlideSeconds = 0.4f;
constexpr float FadeDelaySeconds = 0.25f;
constexpr float FadeSeconds = 0.2f;
constexpr float TrackWidth = 232;
constexpr float TrackHeight = 120;

} // namespace

SwitchKnob::SwitchKnob(ui::Toggle& toggle, ui::Panel& onTrack, ui::Node& knob, float travel)
    : _toggle(toggle), _onTrack(onTrack), _knob(knob), _travel(travel) {}

void SwitchKnob::OnEnable() {
    // An empty progress marks the state as not yet drawn, so the next update snaps instead of
    // sliding.
    _progress.reset();
}

void SwitchKnob::OnLateUpdate() {
    const float target = _toggle.IsOn() ? 1.0f : 0.0f;
    const std::optional<float> previous = std::exchange(_progress, target);
    if (previous == target) {
        return;
    }
    // A quick second flip may come during the first slide or fade, so both are stopped before new
    // ones start.
    tween::Kill(_knob);
    tween::Kill(_onTrack.Group());
    if (previous) {
        // With a travel of 112 the knob rests at -56 when off and 56 when on.
        tween::AnchoredMoveX(_knob, (target - 0.5f) * _travel, SlideSeconds).Ease(Ease::InOutBack).Unscaled();
        tween::Fade(_onTrack.Group(), target, FadeSeconds).Delay(FadeDelaySeconds).Unscaled();
    } else {
        PlaceKnob();
    }
}

void SwitchKnob::PlaceKnob() {
    _knob.SetAnchoredX((*_progress - 0.5f) * _travel);
    _onTrack.Group().SetAlpha(*_progress);
}

ui::Toggle& widgets::Switch(Node& parent, std::string_view name) {
    auto& toggle = ui::AddToggle(parent, name).Size(TrackWidth, TrackHeight);
    auto& offTrack = Plate(toggle, Role::Faint).Stretch();
    Icon(offTrack, "icons/close", 44, Role::QuietIcon).At(56, 0);

    const FaceColors green = BaseButtonConfigs::Of(UIColor::Green).TopColor;
    auto& onTrack = ui::AddPanel(toggle, {.Gradient = {green.Bottom, green.Top}, .Radius = ui::FullyRound}).Stretch();
    Picture(onTrack, "icons/tick", 56).At(-54, 0);

    auto& knob = AddSlab(toggle, Surface::Card, {.Radius = ui::FullyRound, .Lip = 8}).Size(96, 102).At(0, 0);
    knob.Paint(colors::White, Color::Hex(0xEEF0FB), Color::Hex(0xB4BCE0));
    // Width less height is the travel, 112. At 56 from the centre the 96 wide knob ends at 104 of
    // 116, leaving a gap of 12.
    toggle.Add<SwitchKnob>(toggle, onTrack, knob.Named("Knob"), TrackWidth - TrackHeight);
    return toggle;
}

ui::Toggle& widgets::SwitchRow(Node& parent, std::string_view name, Sprite glyph, const TextData& text) {
    auto& row = ui::Row(parent, {.Gap = space::Snug}).FillWidth().Tall(152);
    Icon(row, glyph, 96);
    Label(row, text, {.Align = TextAlign::Left}).FillWidth();
    return Switch(row, name);
}

} // namespace velkit
