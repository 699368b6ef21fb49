/*
 * Builds the two pieces of the life-loss popup's body: the animated broken heart, and the clipped
 * slot where panels change places.
 */
#include "Velkit/Lives/LivesParts.h"

#include "Velkit/UI/Widgets.h"
#include "Velkit/Warning/WarningView.h"
#include "engine/animation/Animator.h"

namespace velkit {

ui::Node& widgets::LostLife(Node& parent, const TextData& text) {
    auto& panel = Inset(parent);
    auto& stage = ui::Box(panel, "Heart").Size(420);
    Glow(stage, 640, Color::Hex(0xFF7A85, 0.4f));
    auto& heart = Picture(stage, "common/heart_broken", 400);
    auto& loss = TextBadge(stage, "-1", UIColor::Red, 132).At(190, -120);
    // The heart rocks from 0.25 to 0.7 seconds, and the badge starts to pop out at 0.35, when the
    // first tilt reaches 8 degrees.
    const Clip ache = Clip()
                          .Rotate(heart, {{0.25f, 0}, {0.35f, 8}, {0.47f, -8}, {0.59f, 4}, {0.7f, 0}})
                          .Scale(loss, {{0.35f, 0}, {0.65f, 1, Ease::OutBack}});
    stage.Add<Animator>().Unscaled().AddState("Ache", ache);
    Paragraph(panel, text);
    return panel;
}

ui::Node& widgets::WarningSlot(Node& body) {
    // The outer box keeps the panel's size in the layout, while the clipped window cuts off
    // whatever slides beyond it.
    auto& window = ui::Box(ui::Box(body, "Slot").Size(WarningView::PanelSize), "Window").Stretch({-80, -8}).Clipped();
    // Sized again, so that content stretched inside it takes the panel's size and not the
    // window's.
    return ui::Box(window).Size(WarningView::PanelSize);
}

} // namespace velkit
