#pragma once

#include "Velkit/Localization/TextData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Toggle.h"

namespace velkit {

/// An on/off switch whose knob slides to follow the toggle, however that was set.
class SwitchKnob : public Component {
public:
    SwitchKnob(ui::Toggle& toggle, ui::Panel& onTrack, ui::Node& knob, float travel);

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;
    void PlaceKnob();

    ui::Toggle& _toggle;
    ui::Panel& _onTrack;
    ui::Node& _knob;
    float _travel;
    /// From 0, off, to 1, on. Empty until the first frame shown, which does not slide.
    std::optional<float> _progress;
};

namespace widgets {

/// Set it with `SetOnSilently`, and hear of taps from `OnClick` or `OnValueChanged`.
ui::Toggle& Switch(Node& parent, std::string_view name);
/// A line as wide as its parent: a glyph, a label and the switch, which is returned.
ui::Toggle& SwitchRow(Node& parent, std::string_view name, Sprite glyph, const TextData& text);

} // namespace widgets
} // namespace velkit
