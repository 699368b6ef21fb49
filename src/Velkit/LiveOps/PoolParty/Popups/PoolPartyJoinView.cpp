/*
 * Runs the invitation popup, whose single button either joins the race or just closes the popup,
 * depending on whether a race is available. The state is read anew on each tick and again at the
 * tap.
 */
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyJoinView.h"

#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/UISystem.h"

namespace velkit {

void PoolPartyJoinView::Tick() {
    BaseLiveOpsJoinView::Tick();
    // A cool-down may end while the popup is open.
    UpdateUI();
}

void PoolPartyJoinView::UpdateUI() {
    // The cast relies on the layout having stored a PoolPartySystem in the refs.
    const auto& race = static_cast<const PoolPartySystem&>(*_viewRefs.LiveOpsSystem);
    const bool isAvailable = race.IsAvailable();
    _viewRefs.AvailableText->SetTextData(race.PoolPartyTextsData().StartText);
    _viewRefs.AvailableText->SetActive(isAvailable);
    _viewRefs.CoolDownText->SetActive(!isAvailable);
    _viewRefs.JoinButton->Label->SetKey(isAvailable ? LocalizedTextKeys::Common_Join : LocalizedTextKeys::Common_Okay);
}

// Asks the system again instead of relying on the label, which is as old as the last tick.
void PoolPartyJoinView::OnJoinButtonClicked() {
    if (_viewRefs.LiveOpsSystem->IsAvailable()) {
        BaseLiveOpsJoinView::OnJoinButtonClicked();
    } else {
        OnCloseButtonClicked();
    }
}

void PoolPartyJoinView::ShowLiveOpsView() {
    auto& race = static_cast<PoolPartySystem&>(*_viewRefs.LiveOpsSystem);
    // Joining comes before GetLiveOpsData, so the data handed to match-making is requested after
    // the race has been entered.
    race.EventJoined();
    Systems().UISystem().ShowView({Views::PoolPartyMatchMakingView, race.GetLiveOpsData()});
}

void PoolPartyJoinView::OnViewClose() {
    // The invitation is also opened from the button, outside home's queue.
    Systems().PopupSystem().ViewClosed({Views::PoolPartyJoinView});
}

} // namespace velkit
