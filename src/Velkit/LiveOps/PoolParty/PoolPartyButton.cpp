/*
 * Builds the home button's art and keeps its streak text and click target in step with the pool
 * party system. The template's lambda stores the badge in the button and SetOpenState later writes
 * to it, so the lambda must have run first.
 */
#include "Velkit/LiveOps/PoolParty/PoolPartyButton.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/Buttons/LiveOpsButtonLayout.h"
#include "Velkit/LiveOps/PoolParty/Look/PoolPartyCharacter.h"
#include "Velkit/LiveOps/PoolParty/PoolPartySystem.h"
#include "Velkit/UI/UISystem.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

Template<BaseLiveOpsButton> PoolPartyButton::TemplateFor(PoolPartySystem& event) {
    return LiveOpsButtonTemplate<PoolPartyButton>(event, ButtonDirectionEnums::Left, [](PoolPartyButton& button) {
        ui::Node& art = *button.Refs().Art;
        widgets::PoolMascot(art, 168);
        Badge& notch = widgets::TextBadge(art, "0 / 0", UIColor::Blue, 60).At(Anchor::Top, {0, 22}, Anchor::Center);
        button._textNotchArea = notch;
        button._streakText = notch.Label;
    });
}

// The unchecked cast relies on TemplateFor, which takes only a PoolPartySystem.
PoolPartySystem& PoolPartyButton::PoolParty() const {
    return static_cast<PoolPartySystem&>(*_LiveOpsSystem);
}

float PoolPartyButton::GetProgress(bool /*isCurrentProgress*/) const {
    // Both counts become floats before the division: 2 wins of 5 give 0.4, where integers would
    // give 0.
    return static_cast<float>(PoolParty().Streak()) / static_cast<float>(PoolParty().MaxLevel());
}

void PoolPartyButton::SetOpenState(bool state) {
    BaseLiveOpsButton::SetOpenState(state);
    _streakText->SetText(fmt::format(" {} <size=23>/ </size>{}", PoolParty().Streak(), PoolParty().MaxLevel()));
    _textNotchArea->SetActive(PoolParty().IsInProgress());
}

void PoolPartyButton::OnUnlockedButtonClick() {
    BaseLiveOpsButton::OnUnlockedButtonClick();
    // Copied, since GetLiveOpsData returns a member that its next call overwrites.
    const PoolPartyData data = PoolParty().GetLiveOpsData();
    if (PoolParty().IsInProgress()) {
        Systems().UISystem().ShowView({Views::PoolPartyView, PoolPartyViewsData{PoolPartyViewState::Static, data, 0}});
        return;
    }
    const Views view = PoolParty().IsInRewardState() ? Views::PoolPartyClaimRewardsView : Views::PoolPartyJoinView;
    Systems().UISystem().ShowView({view, data});
}

} // namespace velkit
