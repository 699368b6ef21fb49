#include "Velkit/Configurations/Systems.h"
#include "Velkit/Streak/StreakInfoView.h"
#include "Velkit/Streak/StreakSystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

int TierCount() {
    return static_cast<int>(Systems().StreakSystem().StreakPowerUps().size());
}

ui::Image& AddMedal(Node& parent, int tier, float size) {
    return widgets::Picture(parent, Systems().StreakSystem().GetStreakSprite(tier + 1), size);
}

void AddTier(ui::Node& row, StreakInfoViewRefs& refs, int tier) {
    auto& card = widgets::Inset(row, {.Gap = space::Tight, .Padding = {space::Tight, space::Snug}});
    auto& frame = ui::AddPanel(card, {.Tint = Color::Hex(0x3A6FF7), .Radius = 64, .Stroke = 10}).Stretch(-4);
    refs.Selections.emplace_back(frame);
    refs.StreakTexts.emplace_back(widgets::Label(card, {Key::Common_StreakText, {1}}, {.Size = 56}).FillWidth());
    AddMedal(card, tier, 200);
    auto& zaps = ui::Row(card, {.Gap = 4});
    widgets::Picture(zaps, "common/powerup_zap", 80);
    refs.ZapCounts.emplace_back(widgets::Label(zaps, ""));
}

void BuildStreakInfo(ui::Node& root, StreakInfoViewRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, Key::StreakInfoView_Win, {.Gap = space::Roomy});
    refs.ProgressInfoText = widgets::Paragraph(body, "", ink::Plain);
    auto& tiers = ui::Row(body, {.Gap = space::Snug}).FillWidth();
    for (int tier = 0; tier < TierCount(); ++tier) {
        AddTier(tiers, refs, tier);
    }
    widgets::Paragraph(body, Key::Game_StreakInfoView_ZapDescription, ink::Quiet, 56);
    refs.StartButton = widgets::Button(body, "Ok", Key::Common_Okay);
}

void BuildZapStreak(ui::Node& root, ZapStreakViewRefs& refs) {
    auto& column = ui::Column(widgets::FullScreenFrame(root, refs), {.Gap = space::Wide}).Wide(1200).At(0, 160);
    widgets::Headline(column, Key::StreakInfoView_Win);
    widgets::Showcase(column, "common/powerup_zap", 420, Color::Hex(0x5B9BFF, 0.6f));
    refs.DescriptionText = widgets::Paragraph(column, "", ink::White);
    auto& tiers = ui::Row(column, {.Gap = 96});
    for (int tier = 0; tier < TierCount(); ++tier) {
        auto& cell = ui::Column(tiers, {.Gap = space::Tight});
        AddMedal(cell, tier, 260);
        refs.StreakNumTexts.emplace_back(widgets::Label(cell, "", {.Ink = ink::White}));
    }
    widgets::Paragraph(column, Key::Game_StreakInfoView_ZapDescription, ink::QuietOnOverlay, 56);
    refs.CloseButton = widgets::TapArea(root, "Close", Key::Common_TapToContinue);
}

const ViewTemplate<StreakInfoView> PopupRegistration{Views::StreakInfoView, BuildStreakInfo};
const ViewTemplate<ZapStreakView> ScreenRegistration{Views::ZapStreakView, BuildZapStreak};

} // namespace
} // namespace velkit
