/*
 * Builds the full-screen explanation of the streak and registers it under its view id. The texts
 * left empty here are kept in the refs, for ZapStreakView to fill.
 */
#include "Velkit/Streak/ZapStreakView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void BuildZapStreak(ui::Node& root, ZapStreakViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = space::Wide}).Wide(1200).At(0, 160);
    widgets::Headline(column, Key::StreakInfoView_Win);
    widgets::Showcase(column, "common/powerup_zap", 420, Color::Hex(0x5B9BFF, 0.6f));
    refs.DescriptionText = widgets::Paragraph(column, "", ink::White);
    auto& tiers = ui::Row(column, {.Gap = 96});
    for (int tier = 0; tier < widgets::StreakTierCount(); ++tier) {
        auto& cell = ui::Column(tiers, {.Gap = space::Tight});
        widgets::StreakMedal(cell, tier, 260);
        // Added in tier order, because the view matches a label to its tier by its position in
        // this list.
        refs.StreakNumTexts.emplace_back(widgets::Label(cell, "", {.Ink = ink::White}));
    }
    widgets::Paragraph(column, Key::Game_StreakInfoView_ZapDescription, ink::QuietOnOverlay, 56);
    refs.CloseButton = widgets::TapArea(root, "Close", Key::Common_TapToContinue);
}

// Constructed during static initialization, so the template is registered without a call from
// elsewhere.
const ViewTemplate<ZapStreakView> Registration{Views::ZapStreakView, BuildZapStreak};

} // namespace
} // namespace velkit
