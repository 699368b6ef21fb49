/*
 * Builds the shells that views put their content into: a popup card over a dimmed screen, and a
 * full-screen box over a chosen backdrop. Both frame functions add the backdrop first so that it
 * lies behind, fill the view's `refs` on the way, and return the node to which the caller adds its
 * own widgets. `Dimmer` and `Banner` serve the frames and can also be used alone.
 */
#include "Velkit/UI/Widgets/Frames.h"

#include "Velkit/UI/Widgets/Buttons.h"
#include "Velkit/UI/Widgets/Labels.h"
#include "Velkit/UI/Widgets/Surfaces.h"
#include "Velkit/UI/Widgets/Themed.h"
#include "engine/ui/Canvas.h"

namespace velkit::widgets {
namespace {

/// Backdrops reach past the screen, so that their soft edge does not show.
constexpr float Bleed = -8;

// It is also added to the card's bottom padding, so that the body ends above the lip.
constexpr float CardLip = 24;
// One at each side leaves a body of 1200 - 160 = 1040 at the usual width.
constexpr float CardPadding = 80;
/// The heading straddles the card's top edge; the body begins below it.
constexpr float HeadingRise = 72;
constexpr float BodyTop = 224;
/// What the heading leaves free at each side, for the close button and the ornaments.
constexpr float HeadingMargin = 172;

// The seasons' ornaments are drawn for a card of the usual width, with its top edge this far down.
constexpr float OrnamentRise = 170;
const Vec2 OrnamentSize{1300, 300};

ui::Graphic& AddBehind(ui::Node& root, Behind behind) {
    switch (behind) {
    case Behind::Dim:
        return Dimmer(root);
    case Behind::Page:
        return Backdrop(root, Role::Background, Role::Background).Stretch(Bleed).Blocking();
    case Behind::Sky:
        return Backdrop(root).Stretch(Bleed).Blocking();
    case Behind::Explainer:
        return Backdrop(root, Role::Explainer, Role::ExplainerBottom).Stretch(Bleed).Blocking();
    case Behind::Clear:
        break;
    }
    // The caller still needs a node to name and keep as the overlay, so `Clear` gets a panel that
    // is not shown and is not made to block touches.
    auto& nothing = ui::AddPanel(root).Stretch();
    nothing.SetShown(false);
    return nothing;
}

} // namespace

ui::Node& PopupFrame(ui::Node& root, BasePopUpViewRefs& refs, const TextData& heading, const PopupOptions& options) {
    refs.Overlay = Dimmer(root);
    auto& card = AddSlab(root, Surface::Card, {.Radius = 96, .Lip = CardLip}).Named("Popup").Blocking();
    card.Wide(options.Width).At(0, -32);
    card.AsColumn({.Padding = {CardPadding, BodyTop, CardPadding, CardPadding + CardLip}});
    refs.ContainerRect = card;

    auto& frame = root.Add<PopupView>();
    // A card 900 wide gives 0.75: the ornaments become 975 by 225 and their offset 127.5, so they
    // keep their fit to the card.
    const float scale = options.Width / PopupOptions{}.Width;
    frame.SeasonalThemeContainer =
        ui::Box(card, "Season").Size(OrnamentSize * scale).At(Anchor::Top, {0, OrnamentRise * scale});
    auto& body = ui::Column(card, {.Gap = options.Gap}).Named("Body").FillWidth();

    // At the usual width the heading is 1200 - 344 = 856 wide.
    refs.Heading = Banner(card, heading, options.Color, {options.Width - 2 * HeadingMargin, 220});
    // `Banner` returns the label, not the slab. The cast holds only as long as the label is a
    // direct child of that slab.
    frame.HeadingSlab = static_cast<Slab&>(*refs.Heading->Parent()).At(Anchor::Top, {0, HeadingRise});
    // With `Close` off, `refs.CloseButton` is left untouched.
    if (options.Close) {
        refs.CloseButton = CloseButton(card).At(Anchor::TopRight, {-68, -58}, Anchor::Center);
    }

    frame.Card = card;
    frame.Heading = refs.Heading;
    frame.Overlay = refs.Overlay;
    frame.CanApplySeasonalTheme = options.Seasonal;
    // Comes after the heading and its slab have been handed to the frame.
    frame.SetColor(options.Color);
    refs.PopupView = frame;
    return body;
}

ui::Node& FullScreenFrame(ui::Node& root, BaseUIViewRefs& refs, Behind behind) {
    refs.Overlay = AddBehind(root, behind).Named("Overlay");
    auto& content = ui::Box(root, "Content").Stretch();
    // Both side anchors move to the middle, so `Wide` below sets a fixed width, while the vertical
    // ones still span the whole height.
    content.SetAnchors({0.5f, 0}, {0.5f, 1});
    content.Wide(ui::Canvas::ReferenceSize.x);
    refs.ContainerRect = content;
    return content;
}

ui::Panel& Dimmer(Node& parent, float alpha) {
    auto& dimmer =
        ui::AddPanel(parent, {.Tint = colors::Black.WithAlpha(alpha)}).Named("Overlay").Stretch(Bleed).Blocking();
    // The theme replaces only the red, green and blue; the opacity stays as `alpha` gave it.
    Themed(dimmer, [&dimmer](const ThemeData& theme) { dimmer.SetRgb(theme.MainProperties.PopupOverlayColor); });
    return dimmer;
}

AdaptiveText& Banner(Node& parent, const TextData& text, UIColor color, Vec2 size) {
    // The default height of 220 gives a lip of 18.04. The lip is added to the label's bottom inset
    // below, which centres the words on the face and not on the whole slab.
    const float lip = size.y * 0.082f;
    auto& slab = AddSlab(parent, color, {.Radius = size.y * 0.35f, .Lip = lip}).Named("Heading").Size(size);
    const float side = size.y * 0.22f;
    const float end = size.y * 0.12f;
    const FontStroke stroke = BaseButtonConfigs::Of(color).FontStroke;
    return Label(slab, text, {.Size = size.y * 0.473f, .Ink = ink::White, .Stroke = stroke, .Wrap = true})
        .Stretch({side, end, side, end + lip});
}

ui::Node& TopBar(Node& parent) {
    return ui::Row(parent, {.Gap = space::Roomy}).Named("TopBar").Dock(ui::Edge::Top, 208, {space::Margin, 96});
}

} // namespace velkit::widgets
