/*
 * Keeps the kit's shared events together in one `Hub` and hands out references to its members. The
 * accessors look the hub up through `AppLocal<Hub>()` on each call and keep no reference of their
 * own, so code that listens and code that fires meet at the same member. The firing operations in
 * the header are thin calls on what these accessors return. A firing is not stored: an observer
 * added afterwards does not hear of it.
 */
#include "Velkit/Events/EventManager.h"

namespace velkit {
namespace {

// The argument given to an observable is the kind that `Validate` compares with. For an
// `Observable<T>` it decides which observers `+=` accepts: `Parameter` for those that take the T,
// `Callback` for those that return one. An `Observable<>` does not call `Validate`, so `Default`
// changes nothing in how its observers are added or fired.
struct Hub {
    Observable<BoostersTutorialDataModel> OnShowBoostersTutorial{ObserverType::Parameter};
    Observable<> OnBoostersTutorialCompleted{ObserverType::Default};
    Observable<> OnBoosterExecutionCompleted{ObserverType::Default};
    Observable<> OnUpdateBoosterInventory{ObserverType::Default};
    Observable<BoosterType> OnShowBoosterTutorial{ObserverType::Parameter};
    Observable<BoosterType> OnShowBoosterExecutionTutorial{ObserverType::Parameter};
    Observable<BoosterType> OnActivateBoosterCTA{ObserverType::Parameter};
    Observable<BoosterType> OnActivateBoosterExecution{ObserverType::Parameter};
    Observable<> OnDeactivateBoosterCTA{ObserverType::Default};
    Observable<RewardViewData> OnShowBoosterRewardAnimationEvent{ObserverType::Parameter};
    Observable<int> OnForceUpdateStars{ObserverType::Parameter};
    Observable<int> OnAddBattlePassKeys{ObserverType::Parameter};
    Observable<PerformanceSettingsUpdatedData> OnPerformanceSettingsDataUpdated{ObserverType::Parameter};
    Observable<> OnReviveSuccess{ObserverType::Default};
    Observable<> OnReviveOptionShown{ObserverType::Default};
    // Asked rather than announced: `Fire()` without an argument returns the bool of the first
    // observer whose owner is alive, or false when there is none. `+=` refuses an observer that
    // takes a bool here.
    Observable<bool> OnToggleBidderTestAds{ObserverType::Callback};
    Observable<BannerAdCloseButtonData> OnBannerCrossBtnOffsetChanged{ObserverType::Parameter};
};

} // namespace

Observable<BoostersTutorialDataModel>& EventManager::OnShowBoostersTutorial() {
    return AppLocal<Hub>().OnShowBoostersTutorial;
}

Observable<>& EventManager::OnBoostersTutorialCompleted() {
    return AppLocal<Hub>().OnBoostersTutorialCompleted;
}

Observable<>& EventManager::OnBoosterExecutionCompleted() {
    return AppLocal<Hub>().OnBoosterExecutionCompleted;
}

Observable<>& EventManager::OnUpdateBoosterInventory() {
    return AppLocal<Hub>().OnUpdateBoosterInventory;
}

Observable<BoosterType>& EventManager::OnShowBoosterTutorial() {
    return AppLocal<Hub>().OnShowBoosterTutorial;
}

Observable<BoosterType>& EventManager::OnShowBoosterExecutionTutorial() {
    return AppLocal<Hub>().OnShowBoosterExecutionTutorial;
}

Observable<BoosterType>& EventManager::OnActivateBoosterCTA() {
    return AppLocal<Hub>().OnActivateBoosterCTA;
}

Observable<BoosterType>& EventManager::OnActivateBoosterExecution() {
    return AppLocal<Hub>().OnActivateBoosterExecution;
}

Observable<>& EventManager::OnDeactivateBoosterCTA() {
    return AppLocal<Hub>().OnDeactivateBoosterCTA;
}

Observable<RewardViewData>& EventManager::OnShowBoosterRewardAnimationEvent() {
    return AppLocal<Hub>().OnShowBoosterRewardAnimationEvent;
}

Observable<int>& EventManager::OnForceUpdateStars() {
    return AppLocal<Hub>().OnForceUpdateStars;
}

Observable<int>& EventManager::OnAddBattlePassKeys() {
    return AppLocal<Hub>().OnAddBattlePassKeys;
}

Observable<PerformanceSettingsUpdatedData>& EventManager::OnPerformanceSettingsDataUpdated() {
    return AppLocal<Hub>().OnPerformanceSettingsDataUpdated;
}

Observable<>& EventManager::OnReviveSuccess() {
    return AppLocal<Hub>().OnReviveSuccess;
}

Observable<>& EventManager::OnReviveOptionShown() {
    return AppLocal<Hub>().OnReviveOptionShown;
}

Observable<bool>& EventManager::OnToggleBidderTestAds() {
    return AppLocal<Hub>().OnToggleBidderTestAds;
}

Observable<BannerAdCloseButtonData>& EventManager::OnBannerCrossBtnOffsetChanged() {
    return AppLocal<Hub>().OnBannerCrossBtnOffsetChanged;
}

} // namespace velkit
