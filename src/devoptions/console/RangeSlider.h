#pragma once

#include "devoptions/console/Option.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace devoptions {

/// A track for a number with a range. A tap or a drag along it picks a share of the range, from 0 at its left end
/// to 1 at its right.
class RangeSlider final : public ui::Placeable<RangeSlider, ui::Button>, public ui::DragHandler {
public:
    Signal<float> OnPicked;

    /// Once, by whoever made it.
    void Build();
    /// Places the knob, whatever set the number.
    void ShowShare(float share);

    bool DragsAlong(ui::Axis axis) const override { return axis == ui::Axis::Horizontal; }
    bool OnGrab(const ui::PointerEvent& /*event*/) override { return false; }
    void OnDragBegin(const ui::PointerEvent& event) override { Pick(event.Position); }
    void OnDrag(const ui::PointerEvent& event) override { Pick(event.Position); }
    void OnDragEnd(const ui::PointerEvent& event) override { Pick(event.Position); }
    bool OnWheel(float /*steps*/) override { return false; }
    void OnPointerClick(const ui::PointerEvent& event) override;

private:
    /// The knob's centre travels this far short of each end.
    static constexpr float Inset = 48;

    void Pick(Vec2 screen);

    Ref<ui::Panel> _fill;
    Ref<ui::Node> _knob;
    /// The share and the knob's travel last shown.
    std::optional<std::pair<float, float>> _shown;
};

RangeSlider& AddRangeSlider(Node& parent, std::string_view name);

} // namespace devoptions
