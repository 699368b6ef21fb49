/*
 * Builds the streak popup with one card per tier, and leaves the changing texts and the selection
 * frames for `StreakInfoView` to fill in.
 */
#include "Velkit/Streak/StreakInfoView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

// Appends exactly one entry to each of the three lists, so calls must run in tier order: the view
// uses the tier as the index into all of them.
void AddTier(ui::Node& row, StreakInfoViewRefs& refs, int tier) {
    auto& card = widgets::Inset(row, {.Gap = space::Tight, .Padding = {space::Tight, space::Snug}});
    auto& frame = ui::AddPanel(card, {.Tint = Color::Hex(0x3A6FF7), .Radius = 64, .Stroke = 10}).Stretch(-4);
    refs.Selections.emplace_back(frame);
    refs.StreakTexts.emplace_back(widgets::Label(card, {Key::Common_StreakText, {1}}, {.Size = 56}).FillWidth());
    widgets::StreakMedal(card, tier, 200);
    auto& zaps = ui::Row(card, {.Gap = 4});
    widgets::Picture(zaps, "common/powerup_zap", 80);
    // Empty until `Show` writes the count.
    refs.ZapCounts.emplace_back(widgets::Label(zaps, ""));
}

void BuildStreakInfo(ui::Node& root, StreakInfoViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::StreakInfoView_Win, {.Gap = space::Roomy});
    refs.ProgressInfoText = widgets::Paragraph(body, "", ink::Plain);
    auto& tiers = ui::Row(body, {.Gap = space::Snug}).FillWidth();
    // The number of cards is settled when the popup is built; the view later walks the cards, not
    // the tiers.
    for (int tier = 0; tier < widgets::StreakTierCount(); ++tier) {
        AddTier(tiers, refs, tier);
    }
    widgets::Paragraph(body, Key::Game_StreakInfoView_ZapDescription, ink::Quiet, 56);
    refs.StartButton = widgets::Button(body, "Ok", Key::Common_Okay);
}

const ViewTemplate<StreakInfoView> Registration{Views::StreakInfoView, BuildStreakInfo};

} // namespace
} // namespace velkit
