/*
 * Draws a slider from a track, a fill and a knob, and turns a pointer's place on it into a share
 * of its range. Picking does not move the knob: Pick only fires OnPicked, and the knob follows
 * when ShowShare is given the resulting value. Build has to run before ShowShare, which uses the
 * parts it makes.
 */
#include "devoptions/console/RangeSlider.h"

#include "Velkit/UI/Widgets.h"

namespace devoptions {

void RangeSlider::Build() {
    auto& track = widgets::Plate(*this, Role::Inset).FillWidth().Tall(40);
    _fill = widgets::Plate(track, Role::Accent).Stretch();
    _fill->SetFillAmount(0);
    auto& knob = widgets::AddSlab(*this, Surface::Card, {.Radius = ui::FullyRound, .Lip = 8}).Size(96, 102);
    // White in both themes, as a switch's knob is.
    knob.Paint(colors::White, Color::Hex(0xEEF0FB), Color::Hex(0xB4BCE0));
    _knob = knob;
}

void RangeSlider::ShowShare(float share) {
    share = Clamp01(share);
    const float travel = std::max(RectSize().x - 2 * Inset, 0.0f);
    if (_shown == std::pair{share, travel}) {
        return;
    }
    _shown = {share, travel};
    // Measured from the middle: at a width of 1000 the travel is 904, so a share of 0.25 puts the
    // knob at -226. Pick reverses this.
    _knob->SetAnchoredX((share - 0.5f) * travel);
    _fill->SetFillAmount(share);
    Engine::RequestRedraw();
}

void RangeSlider::OnPointerClick(const ui::PointerEvent& event) {
    if (AnswersTaps()) {
        Pick(event.Position);
    }
}

void RangeSlider::Pick(Vec2 screen) {
    const float travel = RectSize().x - 2 * Inset;
    ui::Canvas* canvas = ui::Canvas::Of(*this);
    if (!canvas || travel <= 0) {
        return;
    }
    const Rect rect = LocalRect();
    const float x = canvas->ScreenToLocal(*this, screen).x - rect.Min.x - Inset;
    OnPicked.Fire(Clamp01(x / travel));
}

RangeSlider& AddRangeSlider(Node& parent, std::string_view name) {
    auto& slider = parent.AddChild<RangeSlider>(std::string(name));
    slider.Build();
    return slider;
}

} // namespace devoptions
