/*
 * Lays out the quit warning under a parent and hands its parts to a WarningView. The panel starts
 * hidden, and the view shows it later.
 */
#include "Velkit/UI/Widgets.h"
#include "Velkit/Warning/WarningView.h"

namespace velkit {

WarningView& widgets::QuitWarning(Node& parent, WarningContext context, bool isOverDimmer) {
    auto& root = ui::Box(parent, "Warning").Stretch();
    auto& panel =
        ui::AddPanel(root, {.Tint = Color::Hex(0x323A69), .Radius = 64, .Border = {6, Color::Hex(0xFF7A85, 0.6f)}});
    panel.Stretch().AsColumn({.Gap = 28, .Padding = {space::Roomy, space::Snug}}).Hidden();

    WarningViewRefs refs;
    refs.Container = panel;
    refs.WarningHeading = Label(panel, Key::Warning_Heading, {.Size = 76, .Ink = isOverDimmer ? ink::White : ink::Bad});
    refs.WarningViewContainer = ui::Row(panel).Named("Entries");
    refs.WarningText = Paragraph(panel, "", isOverDimmer ? ink::White : ink::Plain, 56).Tall(144);
    // Over a dimmer the view is told not to apply themes, so the colours chosen here stay.
    return root.Add<WarningView>(refs, context, !isOverDimmer);
}

} // namespace velkit
