#pragma once

#include "Velkit/UI/Feedback/ButtonPressed.h"
#include "Velkit/UI/Widgets/AdaptiveText.h"
#include "Velkit/UI/Widgets/Slab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace velkit {

/// A slab that sinks under the finger. Buttons.h makes them in their usual forms.
class BaseButton : public ui::Placeable<BaseButton, ui::Button> {
public:
    /// Called once, by whoever made the node.
    void Build(SlabLook look, const SlabShape& shape);

    /// Repaints the slab, the glow and the outlines of the labels.
    void SetColor(UIColor color) { SetLook(color); }
    /// On a theme's surface the labels turn plain.
    void SetLook(SlabLook look);
    /// Has `SetColor` restyle this label too.
    AdaptiveText& AddStyledText(AdaptiveText& text);

    /// The slab, which pulses for a call to action; the button's own scale is left to the view.
    Slab& Body() const { return *_body; }
    /// Put the button's contents here.
    ui::Panel& Face() const { return _body->Face(); }
    ButtonPressed& Motion() const { return *_motion; }
    /// A halo in the button's colour. Hidden at first.
    ui::Panel& Glow() const { return *_glow; }

    // Null where the form has none.
    Ref<AdaptiveText> Label;
    Ref<AdaptiveText> Price;
    Ref<ui::Image> Icon;
    /// The shadow of a price's coin or a glyph, in the colour of the lip.
    Ref<ui::Graphic> IconShadow;

private:
    void Restyle(AdaptiveText& text) const;

    Ref<Slab> _body;
    Ref<ui::Panel> _glow;
    Ref<ButtonPressed> _motion;
    std::vector<Ref<AdaptiveText>> _texts;
};

namespace widgets {

/// Gives `button` an animator with the states of `ButtonPressed`: `face` sinks by `depth`, and `body` pulses.
Animator& AddButtonStates(Node& button, Node& body, Node& face, float depth);

} // namespace widgets
} // namespace velkit
