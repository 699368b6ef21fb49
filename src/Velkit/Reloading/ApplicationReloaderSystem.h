#pragma once

#include "Velkit/Reloading/IReload.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

class ISystemConfig;
enum class StateFetchingResult;

/// Keeps fetching during play while the cloud state is unsettled. When that restores a state, it asks the player to
/// sync and then reloads every system in place, so that they read the restored values.
class ApplicationReloaderSystem final : public Object {
public:
    void Initialize(ISystemConfig& systemConfig);
    void CheckForReloading();
    void ShowRestorePopup();

    /// Told just before a reload.
    StateSubscription<IReload>& ReloadSubscription() { return _reloadSubscription; }

private:
    Routine ReloadingTick(float delaySeconds);
    void RetryAfter(float delaySeconds);
    void OnFetchCompleted(StateFetchingResult result);
    void OnRestoreFailed();
    void OnRestoreClicked();
    void ReInitializeGame();

    float _appReloadToastDelay = 0.2f;
    Ref<ISystemConfig> _iSystemConfig;
    /// The player tapped sync before the fetch had finished.
    bool _isProcessingViewActive = false;
    bool _hasToldOfFailure = false;
    RoutineHandle _retry;
    StateSubscription<IReload> _reloadSubscription;
};

} // namespace velkit
