/*
 * Builds the screen that explains an armed booster and fills the refs that BoosterExecutionView
 * animates. The places given here are resting places: the view reads them back in Initialize and
 * adds the booster's own deltas to them on Show.
 */
#include "Velkit/Booster/Bar/BoosterExecutionView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

constexpr Vec2 PanelSize{1312, 368};
constexpr float IconX = -450;
// With both centred on their positions, the 248-wide icon at -450 ends at -326 and the 860-wide
// text begins at 150 - 430 = -280, which leaves 46 units between them.
constexpr float TextX = 150;
constexpr float TextWidth = 860;

void BuildBoosterExecution(ui::Node& root, BaseBoosterViewRefs& refs) {
    auto& content = widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    auto& header = ui::Box(content, "Header").Size(PanelSize).At(Anchor::Top, {0, -112});

    auto& panel = widgets::AddSlab(header, Surface::Card, {.Radius = 88}).Stretch().Blocking();
    refs.Panel = panel;
    refs.Glow = widgets::Glow(panel, 420).At(IconX, 8);
    refs.GlowStripes = widgets::Rays(panel, 340).At(IconX, 8);
    refs.BoosterName = widgets::Label(panel, "", {.Size = textsize::Title, .Align = TextAlign::Left});
    refs.BoosterName->Size(TextWidth, 128).At(TextX, 76);
    refs.Description =
        widgets::Label(panel, "", {.Size = 62, .Ink = ink::Quiet, .Align = TextAlign::Left, .Wrap = true});
    refs.Description->Size(TextWidth, 148).At(TextX, -56);
    // A child of the header, not of the panel, so the panel's fade-in leaves the icon visible for
    // its flight.
    refs.Icon = widgets::Picture(header, {}, 248).At(IconX, 0);

    // Where the bar was, under the thumb.
    refs.CloseButton = widgets::RoundButton(content, "Close", "icons/close", UIColor::Red, 200);
    refs.CloseButton->At(Anchor::Bottom, {0, 320}, Anchor::Center);
}

const ViewTemplate<BoosterExecutionView> Registration{Views::BoosterExecutionView, BuildBoosterExecution};

} // namespace
} // namespace velkit
