/*
 * Builds the invitation popup: a picture with the prize and a timer, then the texts and the join
 * button. Both the available and the cool-down text are created, and PoolPartyJoinView switches
 * between them as it ticks.
 */
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyJoinView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

namespace {

void BuildJoin(ui::Node& root, PoolPartyJoinViewRefs& refs) {
    // Must be set before the paragraphs are built, because the join text is read through it.
    refs.LiveOpsSystem = Systems().LiveOpsSystem().Get<PoolPartySystem>();
    auto& body = widgets::PopupFrame(root, refs, Key::PoolParty_Name, {.Gap = space::Roomy});
    // The member pointer selects which image of the seasonal theme fills the picture.
    auto& scene = widgets::PoolPicture(body, &PoolPartySeasonalThemeConfigs::JoinViewBgImage, {1040, 720});
    widgets::Bob(widgets::PoolPrize(scene).At(-30, -40).Scaled(0.84f), 3);
    refs.TimerText = widgets::TimerChip(ui::Box(scene).At(Anchor::Bottom, {0, 0}, Anchor::Center));

    ui::Spacer(body, 0.0f);
    refs.JoinInfoText = widgets::Paragraph(body, refs.LiveOpsSystem->LiveOpsTextsData().JoinInfoTextData, ink::Plain);
    refs.AvailableText = widgets::Paragraph(body, "", ink::Quiet, 56);
    refs.CoolDownText = widgets::Paragraph(body, Key::PoolPartyJoinView_FailDescription, ink::Quiet, 56);
    refs.JoinButton = widgets::Button(body, "Join", Key::Common_Join);
}

const ViewTemplate<PoolPartyJoinView> Registration{Views::PoolPartyJoinView, BuildJoin};

} // namespace

} // namespace velkit
