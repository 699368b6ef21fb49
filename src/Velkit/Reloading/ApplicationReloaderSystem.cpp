/*
 * Fetches the cloud state again and again while a reload is required, and reloads the systems once
 * the fetch has settled and the player has tapped sync. RetryAfter starts ReloadingTick, whose
 * fetch ends in OnFetchCompleted, and that schedules another try, reloads, or leaves the reload to
 * a later tap. _isProcessingViewActive links the two sides by recording a tap made before the
 * fetch settled. Initialize must come first, since it sets the _iSystemConfig that a reload goes
 * through.
 */
#include "Velkit/Reloading/ApplicationReloaderSystem.h"

#include "Velkit/CRRunner/CRRunnerSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "Velkit/StateSaving/Views/SyncStateViewData.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/Utility.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Node.h"
#include "publisher/core/MainThreadDispatcher.h"

namespace velkit {
namespace {

constexpr Vec3 ToastPosition{0, -4.2f, 100};

void ShowToast(LocalizedTextKeys textKey) {
    Systems().UISystem().ShowView({Views::GameFloaterView, FloaterData{ToastPosition, true, Localized(textKey)}});
}

/// Tells whether the view was open.
bool HideIfOpen(Views view) {
    const bool isOpen = Systems().UISystem().IsViewActive(view);
    if (isOpen) {
        Systems().UISystem().HideView(view);
    }
    return isOpen;
}

/// The shop uses the same view, so it stands above the restore popup only while it waits for a restore.
void SetProcessingViewOrder(int sortingOrder) {
    Node& root = Systems().UISystem().GetView(Views::ProcessingView).GetNode();
    // The cast is to a reference, so a root that is not a ui::Node throws std::bad_cast.
    dynamic_cast<ui::Node&>(root).SetSortingOrder(sortingOrder);
}

void PostToMainThread(const Object& owner, Action action) {
    publisher::MainThreadDispatcher::Instance().ExecuteInMainThread(Bind(owner, std::move(action)));
}

} // namespace

void ApplicationReloaderSystem::Initialize(ISystemConfig& systemConfig) {
    _iSystemConfig = &systemConfig;
    CheckForReloading();
}

void ApplicationReloaderSystem::CheckForReloading() {
    RetryAfter(0);
}

void ApplicationReloaderSystem::RetryAfter(float delaySeconds) {
    // Cleared even when no reload is required, so a new attempt never starts with an old tap
    // pending.
    _isProcessingViewActive = false;
    if (Systems().StateSavingSystem().IsGameReloadRequired()) {
        Systems().CRRunnerSystem().RestartCR(_retry, ReloadingTick(delaySeconds));
    }
}

Routine ApplicationReloaderSystem::ReloadingTick(float delaySeconds) {
    StateSavingSystem& cloudSave = Systems().StateSavingSystem();
    if (delaySeconds > 0) {
        co_await RealSeconds(delaySeconds);
    }
    // All three must hold at the same check, so a fetch already under way holds this one back
    // until it ends.
    co_await Until([&cloudSave] {
        return cloudSave.IsClientOnline() && !cloudSave.IsFetchingInProgress() && Utility::IsInternetAvailable();
    });
    cloudSave.FetchState(SyncContext::SyncDuringGameplay, [this](StateFetchingResult result) {
        // The result is handed to the main thread first, because handling it touches views and the
        // flags that taps also use.
        PostToMainThread(*this, [this, result] { OnFetchCompleted(result); });
    });
}

void ApplicationReloaderSystem::OnFetchCompleted(StateFetchingResult result) {
    const StateSavingSystem& cloudSave = Systems().StateSavingSystem();
    // Failure is handled before any retry because OnRestoreFailed reads _isProcessingViewActive,
    // which RetryAfter clears.
    if (IsRestoreFailed(result)) {
        OnRestoreFailed();
    }
    if (cloudSave.IsFetchRequired()) {
        RetryAfter(static_cast<float>(cloudSave.CheckConnectionAfterSeconds()));
    } else if (std::exchange(_isProcessingViewActive, false)) {
        // Reached only if the player tapped sync while waiting. Without that tap nothing reloads
        // here, and OnRestoreClicked does it later.
        ReInitializeGame();
    }
}

void ApplicationReloaderSystem::OnRestoreFailed() {
    if (_isProcessingViewActive) {
        HideIfOpen(Views::ProcessingView);
        SetProcessingViewOrder(0);
    }
    // Remembers whether the popup was up, since a player who was being asked is told of the
    // failure even when it is not the first.
    const bool wasAsked = HideIfOpen(Views::SyncStatePopupView);
    // Retries that the player does not see fail quietly after the first.
    if (!std::exchange(_hasToldOfFailure, true) || wasAsked) {
        ShowToast(LocalizedTextKeys::AppReload_Failure);
    }
}

void ApplicationReloaderSystem::ShowRestorePopup() {
    PostToMainThread(*this, [this] {
        const SyncStateViewData data{Bind(*this, [this] { OnRestoreClicked(); })};
        Systems().UISystem().ShowView({Views::SyncStatePopupView, data});
    });
}

void ApplicationReloaderSystem::OnRestoreClicked() {
    const StateSavingSystem& cloudSave = Systems().StateSavingSystem();
    // A settled fetch can be applied at once. Otherwise the processing view goes one step above
    // the popup and OnFetchCompleted finishes the job; the exchange keeps a second tap from
    // showing the view again.
    if (!cloudSave.IsFetchRequired() && !cloudSave.IsFetchingInProgress()) {
        ReInitializeGame();
    } else if (!std::exchange(_isProcessingViewActive, true)) {
        Systems().UISystem().ShowView({Views::ProcessingView});
        SetProcessingViewOrder(CloudSavePopupSortingOrder + 1);
    }
}

void ApplicationReloaderSystem::ReInitializeGame() {
    // Subscribers let go of their runtime state before Reload initialises the systems anew; the
    // other order would tear down fresh state.
    _reloadSubscription.Notify(&IReload::Uninitialize);
    _iSystemConfig->Reload();
    // The callback captures nothing and looks up the UI system when it fires, so it uses the one
    // in place after the reload.
    tween::DelayedCall(*this, _appReloadToastDelay, [] { ShowToast(LocalizedTextKeys::AppReload_Success); });
}

} // namespace velkit
