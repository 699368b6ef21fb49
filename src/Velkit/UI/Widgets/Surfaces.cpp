/*
 * Builds the panels that content sits on. Slabs paint themselves, while flat plates and the
 * backdrop register for the theme, so their colours are looked up by role again when it changes.
 */
#include "Velkit/UI/Widgets/Surfaces.h"

#include "Velkit/UI/Widgets/Themed.h"

namespace velkit::widgets {

Slab& AddSlab(Node& parent, SlabLook look, const SlabShape& shape) {
    auto& slab = parent.AddChild<Slab>("Slab");
    slab.Build(look, shape);
    return slab;
}

Slab& Card(Node& parent, SlabLook look, const ui::LineOptions& content) {
    Slab& card = AddSlab(parent, look).Named("Card").Blocking();
    ui::LineOptions onFace = content;
    // Content is stacked on the slab itself, whose foot is the lip. Adding its height keeps
    // content on the face: with the default lip of 18, a bottom padding of 48 becomes 66.
    onFace.Padding.Bottom += card.LipHeight();
    return card.AsColumn(onFace);
}

ui::Panel& Inset(Node& parent, const ui::LineOptions& content) {
    return Plate(parent, Role::Inset, 64).Named("Inset").FillWidth().AsColumn(content);
}

ui::Panel& Plate(Node& parent, Role role, CornerRadii radius) {
    return Tinted(ui::AddPanel(parent, {.Radius = radius}), role);
}

ui::Panel& Divider(Node& parent) {
    return Plate(parent, Role::Faint).Named("Divider").FillWidth().Tall(6);
}

ui::Panel& Backdrop(Node& parent, Role top, Role bottom) {
    auto& backdrop = ui::AddPanel(parent).Named("Backdrop").Stretch();
    Themed(backdrop, [&backdrop, top, bottom](const ThemeData& theme) {
        backdrop.SetGradient({theme[top], theme[bottom]});
    });
    return backdrop;
}

} // namespace velkit::widgets
