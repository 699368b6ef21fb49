#pragma once

#include "Velkit/Theme/ThemePalette.h"
#include "Velkit/UI/Widgets/Slab.h"
#include "Velkit/UI/Widgets/Style.h"

namespace velkit::widgets {

Slab& AddSlab(Node& parent, SlabLook look, const SlabShape& shape = {});
/// A raised card that stacks what is put in it and grows to fit. It stops touches.
Slab& Card(Node& parent, SlabLook look = Surface::Card, const ui::LineOptions& content = {space::Snug, space::Roomy});
/// A sunken panel, as wide as its parent, that stacks what is put in it and grows to fit.
ui::Panel& Inset(Node& parent, const ui::LineOptions& content = {space::Snug, space::Roomy});
/// A flat rounded shape in one of the theme's colours.
ui::Panel& Plate(Node& parent, Role role, CornerRadii radius = ui::FullyRound);
ui::Panel& Divider(Node& parent);
/// Fills its parent with a gradient between two of the theme's colours.
ui::Panel& Backdrop(Node& parent, Role top = Role::Sky, Role bottom = Role::Horizon);

} // namespace velkit::widgets
