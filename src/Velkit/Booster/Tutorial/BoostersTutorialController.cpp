/*
 * Runs a delayed tutorial for one booster at a time and remembers, by booster name, which ones
 * were shown. SetBoosterToTutorialState builds a data model, then starts a routine that waits,
 * saves the shown mark and passes the model to ShowTutorial. Tap tutorials reach their view
 * through EventManager. The shown marks live in a map that is stored as one JSON string.
 */
#include "Velkit/Booster/Tutorial/BoostersTutorialController.h"

#include "Velkit/Events/EventManager.h"

namespace velkit {

void BoostersTutorialController::InitializeBoostersTutorial(Ref<IBoostersTutorial> tutorial) {
    // Loading comes before any tutorial is started. MarkShown writes the whole map back, so
    // marking a booster on a map that was not loaded would drop the marks stored earlier.
    GetBoostersTutorialShownState();
    _boostersTutorial = tutorial;
    _isBoostersTutorialActive = false;
}

void BoostersTutorialController::SetBoosterToTutorialState(BoosterType type) {
    // The type is set first because both the model and MarkShown read it. The model is built
    // before the wait, so its first-use flag is taken before the run marks the booster as shown.
    _tutorialType = type;
    StopBoosterTutorialCR();
    _routine = StartRoutine(*this, RunTutorial(GetBoosterTutorialDataModel()));
}

void BoostersTutorialController::ShowTutorial(const BoostersTutorialDataModel& data) {
    if (data.TutorialType == BoostersTutorialType::Tap) {
        EventManager::DOFireShowBoostersTutorial(data);
    } else {
        _isBoostersTutorialActive = true;
    }
}

void BoostersTutorialController::BoosterApplicationTutorialComplete() {
    _isBoostersTutorialActive = false;
    StopBoosterTutorialCR();
    EventManager::DOFireBoostersTutorialCompleted();
}

// Not a plain getter: for a type other than Punch it also saves the shown mark and clears the
// force flag.
BoostersTutorialDataModel BoostersTutorialController::GetBoosterTutorialDataModel() {
    BoostersTutorialDataModel data{.TutorialType = BoostersTutorialType::Tap};
    if (_tutorialType != BoosterType::Punch) {
        MarkShown();
        _forceApplyTutorial = false;
        data.NonTutorialBooster = true;
        return data;
    }
    const bool* wasShown = _boostersTutorialShownState.Find(NameOf(_tutorialType));
    // A missing entry and a stored false both count as not yet shown.
    data.CanShowBoosterTutorial = !wasShown || !*wasShown;
    if (_boostersTutorial) {
        data.Position1 =
            _boostersTutorial->GetPositionAgainstSlotID(BoosterPlacementHelper::GetSuperWaterCanPlacement());
    }
    return data;
}

Routine BoostersTutorialController::RunTutorial(BoostersTutorialDataModel data) {
    if (data.NonTutorialBooster) {
        BoosterApplicationTutorialComplete();
    }
    const bool isFirstUse = data.CanShowBoosterTutorial || _forceApplyTutorial;
    // A Punch booster without a mark waits 1 second. Once MarkShown has saved it, the next run
    // finds true and, unless forced, waits 3 seconds.
    co_await Seconds(isFirstUse ? BoosterTutorialFTUEStartDelay : BoosterTutorialStartDelay);
    MarkShown();
    ShowTutorial(data);
}

void BoostersTutorialController::GetBoostersTutorialShownState() {
    // The map is emptied first, so marks from an earlier load don't survive when the stored text
    // is empty.
    _boostersTutorialShownState = {};
    if (const std::string& text = _dbBoostersTutorialShownState; !text.empty()) {
        TryPopulate(_boostersTutorialShownState, text, _dbBoostersTutorialShownState.GetKey());
    }
}

void BoostersTutorialController::MarkShown() {
    _boostersTutorialShownState.Set(NameOf(_tutorialType), true);
    SetBoostersTutorialShownState();
}

void BoostersTutorialController::SetBoostersTutorialShownState() {
    _dbBoostersTutorialShownState.SetValue(ToJson(_boostersTutorialShownState).Dump());
}

} // namespace velkit
