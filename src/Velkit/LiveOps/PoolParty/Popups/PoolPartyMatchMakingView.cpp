/*
 * Plays the gathering of opponents: after a pause the counter runs up to the participant count
 * while faces appear one by one, and then the button unlocks and leads to the race screen. Show
 * puts the screen back to its blank state first, so it can be opened repeatedly.
 */
#include "Velkit/LiveOps/PoolParty/Popups/PoolPartyMatchMakingView.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/LiveOps/PoolParty/Look/Stamp.h"
#include "Velkit/UI/UISystem.h"

namespace velkit {

void PoolPartyMatchMakingView::InitializeButtons() {
    OnTap(_viewRefs.ContinueButton, [this] {
        // The race screen opens in its joining state with the same data that this view was shown
        // with.
        Systems().UISystem().ShowView(
            {Views::PoolPartyView, PoolPartyViewsData{PoolPartyViewState::Joining, _ppData, 0}});
        Close();
    });
}

void PoolPartyMatchMakingView::Show(const std::any& model) {
    _ppData = ModelAs<PoolPartyData>(model);
    BaseUIView::Show(model);
    _viewRefs.Burst->SetActive(false);
    _viewRefs.ParticipantsText->Scaled(1);
    _viewRefs.UserAvatar->Initialize();
    for (const Ref<PoolPartyUserAvatar>& avatar : _viewRefs.Avatars) {
        avatar->Initialize();
    }
    ShowCount(0);
    SetReady(false);
    tween::DelayedCall(WhileShown(), CountDelaySeconds, [this] { AddParticipants(); });
}

void PoolPartyMatchMakingView::AddParticipants() {
    // The crowd and the counter run side by side. The layout's 24 opponents at 0.05 seconds take
    // about 1.2 seconds, just under the 1.3 of the count, so the player's face appears shortly
    // before the button unlocks.
    engine::StartRoutine(WhileShown(), SpawnAvatars());
    tween::Int(WhileShown(), 0, _ppData.Participants, CountSeconds, [this](int count) {
        ShowCount(count);
    }).OnComplete([this] { SetReady(true); });
    PlayStampEffect(WhileShown(), *_viewRefs.ParticipantsText, *_viewRefs.Burst, {.Punch = 1, .Hold = 0.2f});
}

void PoolPartyMatchMakingView::ShowCount(int count) {
    // The total is fixed text; a count of 57 reads as 57/100.
    _viewRefs.ParticipantsText->SetText(fmt::format("{}/<size=35> </size>100", count));
}

void PoolPartyMatchMakingView::SetReady(bool isReady) {
    _viewRefs.ContinueButton->SetInteractable(isReady);
    _viewRefs.ContinueButton->SetColor(isReady ? UIColor::Green : UIColor::Grey);
}

Routine PoolPartyMatchMakingView::SpawnAvatars() {
    // Seeded before the first face is drawn, the same order as on the prize screen.
    SeedFacesByDay();
    for (const Ref<PoolPartyUserAvatar>& avatar : _viewRefs.Avatars) {
        avatar->UpdateSticker(RandomAvatar(), false);
        co_await RealSeconds(0.05);
    }
    _viewRefs.UserAvatar->UpdateSticker(UserAvatar(), true);
}

} // namespace velkit
