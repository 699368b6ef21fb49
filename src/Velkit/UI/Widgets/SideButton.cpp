/*
 * Builds the round face of a side button and the text pill at its foot.
 */
#include "Velkit/UI/Widgets/SideButton.h"

#include "Velkit/UI/Widgets/Labels.h"

namespace velkit {

BaseButton& widgets::SideButtonFace(ui::Node& root, Surface surface) {
    constexpr float Disc = 216;
    // The extra 12 units of height are the lip: the slab is 228 tall, which leaves the face a full
    // 216 circle.
    auto& button = root.AddChild<BaseButton>(root.Name()).Size(Disc, Disc + 12).At(Anchor::Top, {0, -8});
    button.Build(surface, {.Radius = Disc / 2, .Lip = 12});
    return button;
}

AdaptiveText& widgets::SideButtonPill(BaseButton& face, const TextData& text) {
    auto& pill = ui::AddPanel(face, {.Tint = Color::Hex(0x3D4578), .Radius = ui::FullyRound}).Named("Pill");
    pill.Size(SideButtonPillSize).At(Anchor::Bottom, {0, -40}).Blocking();
    return Label(pill, text, {.Size = 42, .Ink = ink::White}).Stretch({10, 0, 10, 0});
}

} // namespace velkit
