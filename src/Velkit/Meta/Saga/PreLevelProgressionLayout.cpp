/*
 * Builds the widgets of the replay popup and leaves in refs those that the popup changes later.
 * The registration at the end ties the builder to the view's key. Level 1 in the heading and x0 on
 * the badges are placeholders that Show overwrites.
 */
#include "Velkit/Meta/Saga/PreLevelProgressionPopUp.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

PreLevelProgressionPopupRefs::Route WithPerk(BaseButton& button) {
    Badge& perk = widgets::TextBadge(button, "x0", UIColor::Purple).At(Anchor::TopRight, {-32, -8}, Anchor::Center);
    widgets::Picture(perk, "common/gift", 104).At(Anchor::Left, {-24, 4}, Anchor::Center);
    return {button, perk};
}

void BuildReplayPopup(ui::Node& root, PreLevelProgressionPopupRefs& refs) {
    auto& body = widgets::PopupFrame(root, refs, {Key::Common_LevelText, {1}}, {.Gap = space::Roomy});
    auto& panel = widgets::Inset(body);
    auto& stage = ui::Box(panel, "Result").Size(800, 340);
    widgets::Glow(stage, 560);
    refs.Stars = widgets::Stars(stage, 300, true);
    refs.DescriptionText = widgets::Paragraph(panel, Key::PreLevelProgressionPopUp_LessStarsDescription);

    using enum LevelReplayType;
    // The popup looks up these four routes with at, which throws for a missing key, so each needs
    // its entry even when its button will be hidden.
    refs.Routes[Free] = WithPerk(widgets::Button(body, "Play", Key::Common_Replay));
    refs.Routes[Life] =
        WithPerk(widgets::Button(body, "Start", Key::Common_Replay, UIColor::Green, {.Icon = "common/heart"}));
    refs.Routes[Coin] = WithPerk(widgets::PriceButton(body, "ReplayOnCoins", Key::Common_Replay, UIColor::Blue));
    refs.Routes[Rv] = WithPerk(widgets::VideoButton(body, "ReplayOnVideo"));
}

const ViewTemplate<PreLevelProgressionPopUp> Registration{Views::PreLevelProgressionPopUp, BuildReplayPopup};

} // namespace
} // namespace velkit
