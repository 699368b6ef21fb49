/*
 * Builds the widgets of the popup that LifeDeductionView drives, and registers that builder under
 * the popup's view name.
 */
#include "Velkit/Lives/LifeDeductionView.h"
#include "Velkit/Lives/LivesParts.h"
#include "Velkit/UI/Widgets.h"
#include "Velkit/Warning/WarningView.h"

namespace velkit {
namespace {

void BuildLifeDeduction(ui::Node& root, LifeDeductionViewRefs& refs) {
    // This heading is a first value: Show replaces it with the key from its context.
    auto& body = widgets::PopupFrame(root, refs, Key::LifeDeduction_Heading);
    // The lost life and the quit warnings share this one slot, where the warnings take the place
    // of the other.
    auto& slot = widgets::WarningSlot(body);
    refs.LifeContainer = widgets::LostLife(slot, Key::LifeDeduction_Description).Stretch();
    refs.WarningView = widgets::QuitWarning(slot);

    refs.ResumeButton = widgets::Button(body, "Resume", Key::Common_Resume, UIColor::Green, {.Icon = "icons/play"});
    // Restart and Quit are both built, and Show leaves active just the one that matches the
    // reason.
    refs.ReplayButton = widgets::Button(body, "Restart", Key::Common_Restart, UIColor::Red, {.Icon = "icons/replay"});
    refs.HomeButton = widgets::Button(body, "Quit", Key::Common_Quit, UIColor::Red, {.Icon = "icons/exit"});

    auto& bar = widgets::TopBar(root);
    refs.LivesPanel = widgets::LivesCounter(bar, IAPOfferTriggerContext::LivesPopup);
    ui::Spacer(bar);
}

const ViewTemplate<LifeDeductionView> Registration{Views::LifeDeduction, BuildLifeDeduction};

} // namespace
} // namespace velkit
