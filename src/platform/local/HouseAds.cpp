/*
 * Builds the two shapes of house ad, a full card on a given cover and a banner docked at the
 * bottom of the canvas. Both pick their picture and words from one table by turn, and hand back
 * references to the parts that the caller drives. Nothing here counts time or reacts to a click:
 * the caller subscribes to the buttons, fills the bar and shows the hidden buttons.
 */
#include "platform/local/HouseAds.h"

#include "platform/local/SystemSheet.h"

namespace platform {
namespace {

struct Creative {
    const char* Picture;
    const char* Headline;
    const char* Line;
    ui::Gradient Backdrop;
};

const std::array<Creative, 3> Creatives{{
    {"common/booster_hint",
     "Stuck on a board?",
     "A hint finds an arrow that is free to go.",
     {Color::Hex(0x2F5FE0), Color::Hex(0x141B4D)}},
    {"common/star",
     "Look before you tap",
     "Follow the arrow to the edge, and keep all three stars.",
     {Color::Hex(0x7443DD), Color::Hex(0x22124F)}},
    {"common/gift",
     "A gift every day",
     "Free coins are waiting at the foot of the shop.",
     {Color::Hex(0x0F8577), Color::Hex(0x0A2B3A)}},
}};

constexpr Color Glass = colors::White.WithAlpha(0.18f);
/// On the gold label and the white button, which stay as they are in both looks.
constexpr Color DarkInk = sheet::LightLook.Ink;

// The turn may grow without limit, as the remainder wraps it: with three creatives, turn 4 gives
// index 1, the star.
const Creative& CreativeFor(int turn) {
    return Creatives.at(static_cast<std::size_t>(turn) % Creatives.size());
}

// Corners and padding scale with the text: size 56 gives a radius of 22.4 and padding of 28 by
// 11.2.
ui::Panel& AddAdLabel(Node& parent, std::string text, float size) {
    auto& label = ui::AddPanel(parent, {.Tint = Color::Hex(0xFFCB45), .Radius = size * 0.4f});
    label.AsRow({.Padding = {size * 0.5f, size * 0.2f}});
    ui::AddText(label, sheet::Say(text), {.Size = size, .Wrap = false}, DarkInk);
    return label;
}

} // namespace

HouseCard BuildHouseCard(ui::Node& cover, int turn) {
    const Creative& creative = CreativeFor(turn);
    HouseCard card{.Root = cover};
    ui::AddPanel(cover, {.Gradient = creative.Backdrop}).Stretch();
    AddAdLabel(cover, "House ad", 56).At(ui::Anchor::TopLeft, {80, -144});

    card.Creative = ui::AddButton(cover, "Creative").Wide(1200).At(0, 200).AsColumn({.Gap = 56});
    auto& disc = ui::AddPanel(*card.Creative, {.Tint = Glass, .Radius = ui::FullyRound}).Size(880);
    ui::AddImage(disc, creative.Picture).Size(600);
    ui::AddText(*card.Creative, sheet::Say(creative.Headline), {.Size = 116});
    ui::AddText(*card.Creative, sheet::Say(creative.Line), {.Weight = FontWeight::Medium});

    auto& foot = ui::Column(cover, {.Gap = 48}).Wide(1040).Tall(480).At(ui::Anchor::Bottom, {0, 200});
    card.Status = ui::AddText(foot, "", {.Size = 60});
    auto& track = ui::AddPanel(foot, {.Tint = Glass, .Radius = ui::FullyRound}).FillWidth().Tall(28);
    card.Progress = ui::AddPanel(track, {.Radius = ui::FullyRound, .FillAmount = 0}).Stretch();
    // The slot keeps its height while both buttons are hidden, so showing one does not shift the
    // text and the bar above. The buttons share it, and are meant to be shown one at a time.
    auto& slot = ui::Column(foot).FillWidth().Tall(176);
    card.Close = sheet::Button(slot, "Close", "Close", colors::White, DarkInk).Hidden();
    card.Abandon = sheet::Button(slot, "Abandon", "Leave without the reward", Glass, colors::White).Hidden();
    return card;
}

HouseCard BuildHouseBanner(int turn) {
    const Creative& creative = CreativeFor(turn);
    auto& banner = ui::AddButton(sheet::Canvas(), "HouseBanner").Dock(ui::Edge::Bottom, HouseBannerHeight);
    // Goes ahead of what the canvas already holds, so that open sheets stay on top of it.
    banner.SetAsFirstSibling();
    ui::AddPanel(banner, {.Tint = creative.Backdrop.From}).Stretch(-2);
    auto& row = ui::Row(banner, {.Gap = 40}).Stretch({48, 0});
    ui::AddImage(row, creative.Picture).Size(144);
    ui::AddText(row, sheet::Say(creative.Line), {.Size = 52, .Align = TextAlign::Left}).Size(880, 160);
    AddAdLabel(row, "House ad", 40);
    // The whole banner is the click target, so root and creative are one button. The other
    // references stay null and must not be used for a banner.
    return {.Root = banner, .Creative = banner};
}

} // namespace platform
