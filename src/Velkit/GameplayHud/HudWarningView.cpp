/*
 * Puts a red glow round the edges of the screen and switches its node on and off with the view.
 * That node's state is also what IsActive reports.
 */
#include "Velkit/GameplayHud/HudWarningView.h"

#include "Velkit/GameplayHud/EdgeGlow.h"
#include "Velkit/UI/Widgets.h"
#include "engine/animation/Animator.h"

namespace velkit {
namespace {

void BuildHudWarning(ui::Node& root, HudWarningViewRefs& refs) {
    widgets::FullScreenFrame(root, refs, widgets::Behind::Clear);
    auto& glow = widgets::EdgeGlow(root, Color::Hex(0xF5455C)).Hidden();
    // One loop lasts a second: alpha climbs from 0.1 to 0.65 and sinks back to where it began, so
    // the repeat shows no jump.
    glow.Add<Animator>().AddState("Pulse", Clip().Fade(glow, {{0, 0.1f}, {0.5f, 0.65f}, {1, 0.1f}}).Loop());
    refs.WarningObj = glow;
}

const ViewTemplate<HudWarningView> Registration{Views::HudWarning, BuildHudWarning};

} // namespace

void HudWarningView::Show(const std::any& model) {
    BaseFullScreenView::Show(model);
    _viewRefs.WarningObj->SetActive(true);
}

void HudWarningView::Hide() {
    BaseFullScreenView::Hide();
    _viewRefs.WarningObj->SetActive(false);
}

} // namespace velkit
