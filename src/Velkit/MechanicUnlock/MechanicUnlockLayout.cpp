/*
 * Builds the screen that introduces a mechanic and registers the builder under
 * `Views::MechanicsUnlock`. The texts are left blank and their widgets stored in the refs, through
 * which the view fills them in when it is shown.
 */
#include "Velkit/MechanicUnlock/MechanicUnlockView.h"
#include "Velkit/UI/ViewTemplate.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

void BuildMechanicUnlock(ui::Node& root, MechanicUnlockViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = 64}).Wide(1248);
    widgets::Banner(column, Key::MechanicUnlockView_Heading);

    auto& stage = ui::Box(column, "Stage").Size(1000);
    refs.BgGlow = widgets::Glow(stage, 1700);
    widgets::Rays(stage, 1400, Color::Hex(0xFFFFFF, 0.3f));
    // This picture only holds the place until `Show` sets the sprite of the mechanic in question.
    refs.MechanicImage = widgets::Picture(stage, "mechanics/twin", 760);
    widgets::Sparkles(stage, 1040);

    refs.Title = widgets::Headline(column, {}, UIColor::LightOrange).FillWidth();
    refs.Description = widgets::Paragraph(column, {}, ink::White, 76);
    refs.Tip = widgets::Paragraph(column, {}, ink::White, textsize::Caption);
    ui::Box(column, "Gap").Tall(32);
    refs.ClaimButton = widgets::Button(column, "Claim", Key::Common_Continue);
}

const ViewTemplate<MechanicUnlockView> Registration{Views::MechanicsUnlock, BuildMechanicUnlock};

} // namespace

} // namespace velkit
