/*
 * Runs the first-time walkthrough as a row of presses, with `_currentIndex` holding the next
 * object to light. `Initialize` must come first: it stores the screen that the other methods call,
 * and undoes the dimming an earlier run may have left. `PlayFtue` then spends the saved flag and
 * makes the first press itself; later presses come from the player's taps.
 */
#include "Velkit/LiveOps/PoolParty/Race/PoolPartyEventFtue.h"

#include "Velkit/UI/Feedback/ButtonImpact.h"

namespace velkit {

void PoolPartyEventFtue::Initialize(IPoolPartyTutorial& tutorial) {
    _poolPartyTutorial = tutorial;
    _currentIndex = 0;
    // The screen may have been closed halfway through.
    FtueCompleted();
}

void PoolPartyEventFtue::PlayFtue() {
    if (!_dbIsFtueCompleted.GetValue()) {
        return;
    }
    // Cleared before the first step, so a walkthrough left halfway does not come back.
    _dbIsFtueCompleted.SetValue(false);
    UserAvatar->ForceUpdateSticker(velkit::UserAvatar(), true);
    for (const Ref<PoolPartyUserAvatar>& avatar : Avatars) {
        avatar->ForceUpdateSticker(RandomAvatar(), false);
    }
    ChangesObjectsToOffForFtueState(false);
    GetNode().SetActive(true);
    OnButtonPressed();
}

void PoolPartyEventFtue::OnButtonPressed() {
    PlayButtonImpact();
    // With three objects, the press inside `PlayFtue` lights index 0, two taps light 1 and 2, and
    // the third tap ends it.
    if (_currentIndex >= TutorialObjectsRect.size()) {
        FtueCompleted();
        return;
    }
    for (std::size_t index = 0; index < TutorialObjectsRect.size(); ++index) {
        TutorialObjectsRect[index]->SetActive(index == _currentIndex);
    }
    // Reads `_currentIndex`, so it must run before the increment.
    ShowFloater();
    ++_currentIndex;
}

void PoolPartyEventFtue::ShowFloater() {
    ui::Node& target = *TutorialObjectsRect[_currentIndex];
    switch (_currentIndex) {
    case 0:
        Floater->Show(FloaterViewReason::StartPoint, target, FloaterNotchPosition::Right, false);
        break;
    case 1:
        Floater->Show(FloaterViewReason::Waypoint, target, FloaterNotchPosition::Left, false);
        break;
    case 2:
        _poolPartyTutorial->TutorialRewardActived();
        Floater->Show(FloaterViewReason::Reward, target, FloaterNotchPosition::InvertCenter, false);
        break;
    default:
        Floater->Show(FloaterViewReason::Waypoint, target, FloaterNotchPosition::Center, false);
    }
}

void PoolPartyEventFtue::FtueCompleted() {
    _poolPartyTutorial->TutorialRewardDeactivated();
    Floater->Hide();
    ChangesObjectsToOffForFtueState(true);
    GetNode().SetActive(false);
}

void PoolPartyEventFtue::ChangesObjectsToOffForFtueState(bool state) {
    for (const Ref<ui::Node>& object : ObjectsToOffForFtue) {
        object->SetActive(state);
    }
}

} // namespace velkit
