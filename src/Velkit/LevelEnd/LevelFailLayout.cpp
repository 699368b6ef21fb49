/*
 * Lays out the popup for a lost level, with a block for a lost life, a block for endless lives,
 * two buttons and a bar with the lives counter. Both blocks are built here, and
 * `LevelFailView::Show` turns on the one that applies.
 */
#include "Velkit/LevelEnd/LevelFailView.h"
#include "Velkit/Lives/LivesParts.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
namespace {

void BuildLevelFail(ui::Node& root, LevelFailViewRefs& refs) {
    // Without a close button, the popup is left through "Retry" or "Home".
    auto& body = widgets::PopupFrame(root, refs, Key::LevelFail_Heading, {.Color = UIColor::Red, .Close = false});
    refs.LimitedLivesObject = widgets::LostLife(body, Key::LevelFail_Description);
    auto& infinite = widgets::Inset(body);
    widgets::Showcase(infinite, "common/heart_infinite", 360);
    widgets::Paragraph(infinite, Key::LevelFail_DescriptionInifiniteLife);
    refs.InfiniteLivesObject = infinite;

    refs.NextButton = widgets::Button(body, "Retry", Key::LevelFail_Retry, UIColor::Green, {.Icon = "icons/replay"});
    refs.HomeButton = widgets::Button(body, "Home", Key::GameMenu_Home, UIColor::Blue, {.Icon = "icons/home"});

    auto& bar = widgets::TopBar(root);
    refs.LivesPanel = widgets::LivesCounter(bar, IAPOfferTriggerContext::LivesPopup);
    ui::Spacer(bar);
}

const ViewTemplate<LevelFailView> Registration{Views::LevelFail, BuildLevelFail};

} // namespace
} // namespace velkit
