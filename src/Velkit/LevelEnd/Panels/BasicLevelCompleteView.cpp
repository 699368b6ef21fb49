/*
 * Runs the win panel that sits in a popup frame instead of on a full-screen stage. Build maps the
 * frame's own parts onto the references that the base class works with, so the shared code needs
 * no popup case. Show starts the rewards and coins, then opens the popup, and Hide closes it after
 * the base class has ended the showing.
 */
#include "Velkit/LevelEnd/Panels/BasicLevelCompleteView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Level/Flow/BaseLevelCompleteFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/LevelEnd/Panels/LevelCompleteParts.h"
#include "Velkit/MechanicUnlock/MechanicUnlockProgressView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {
void BasicLevelCompleteView::Build(ui::Node& root) {
    auto& body = widgets::PopupFrame(root, _frame, {Key::Common_LevelText, {0}});
    // The frame's heading and close button double as the level text and the Home button; no
    // separate ones are built.
    _refs.LevelText = _frame.Heading;
    _refs.HomeButton = _frame.CloseButton->Named("Home");
    _refs.LevelCompleteBadge = CrownCompletionBadge::Create(body);
    widgets::RewardRow(widgets::Inset(body), _refs);
    widgets::ClaimButtons(body, _refs, widgets::buttonsize::Half);

    _refs.MechanicUnlockProgressView = widgets::MechanicProgress(*_frame.ContainerRect);
    // Centres the bar 220 units below the container's bottom edge.
    _refs.MechanicUnlockProgressView->Box().At(Anchor::Bottom, {0, -220}, Anchor::Center);
    auto& bar = widgets::TopBar(root);
    widgets::WinCounter(root, bar, _refs);
    ui::Spacer(bar);
}

void BasicLevelCompleteView::Initialize(BaseLevelCompleteFlowSystem& levelCompleteFlowSystem) {
    BaseLevelCompleteView::Initialize(levelCompleteFlowSystem);
    InitializeRewards(false);
}

void BasicLevelCompleteView::InitializeTexts() {
    // Reads the flow system, which must be set before this runs. The label is Home when the flow
    // can force the player home, otherwise Next.
    _refs.NextButton->Label->SetKey(_levelCompleteFlowSystem->CanForceTakeHome() ? Key::GameMenu_Home
                                                                                 : Key::Common_Next);
}

void BasicLevelCompleteView::Show() {
    BaseLevelCompleteView::Show();
    _refs.RewardContainerView->Show(_viewConfigs.RewardContainerDefaultBaseDelay);
    SetUpRewardsAnimation();
    _frame.PopupView->Show();
    PlayPopupEntry(_frame);
    GiveMetaCurrency();
    _refs.MechanicUnlockProgressView->UpdateState(UnlockBarDelaySeconds);
}

void BasicLevelCompleteView::Hide() {
    BaseLevelCompleteView::Hide();
    _frame.PopupView->Hide();
}

} // namespace velkit
