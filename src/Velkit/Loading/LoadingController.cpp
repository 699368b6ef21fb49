/*
 * Drives the start-up: it loads the main scene in the background, holds it just short of
 * activation, and lets it go once the services are ready or the time is up. Load runs the sequence
 * and WaitForServices polls once a frame, striking each finished service off _awaitables. The
 * cloud pass runs beside them and reports through _cloudStateFetchingDone. Module events, fixed
 * points and a timer all push the same progress counter.
 */
#include "Velkit/Loading/LoadingController.h"

#include "Velkit/Configurations/AppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "Velkit/Sdk/CloudInit.h"
#include "Velkit/StateSaving/StateSavingSystem.h"
#include "engine/scene/Scenes.h"
#include "platform/IAdMediation.h"
#include "platform/IAttribution.h"
#include "publisher/core/TovoCore.h"

namespace velkit {
namespace {

using publisher::TovoCore;

/// Where a held scene load stops, and the bar with it.
constexpr float HeldProgress = 0.9f;
constexpr float BarStepSeconds = 0.3f;

// Holds the load by shared pointer, because the condition is asked again after this function has
// returned.
Wait UntilHeld(std::shared_ptr<SceneLoad> load) {
    return Until([load] { return load->Progress >= HeldProgress; });
}

} // namespace

void LoadingController::OnStart() {
    // The extra one keeps the divisor above zero when there are no modules.
    _totalModules = TovoCore::ModuleCount() + 1;
    TovoCore::OnModuleInitialized().Subscribe(*this, [this](publisher::ITovoModule&) { TakeProgressStep(); });
    StartRoutine(Load());
}

Routine LoadingController::Load() {
    co_await NextFrame();
    TakeProgressStep();
    co_await Seconds(0.1);
    TakeProgressStep();

    const bool isAttributing = platform::Service<platform::IAttribution>().IsEnabled();
    Log::Info("The attribution SDK is {}", isAttributing ? "enabled/initialized" : "disabled/not initialized");
    StartCloudPass();
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(_mainScene);
    // Set before the first wait that follows, so the scene gets no chance to activate by itself.
    load->AllowActivation = false;

    co_await WaitForServices();
    co_await UntilHeld(load);
    co_await NextFrame();
    co_await NextFrame();
    load->AllowActivation = true;
}

Routine LoadingController::WaitForServices() {
    float elapsedSeconds = 0;
    float barSeconds = 0;
    while (!_awaitables.empty()) {
        // Checked before waiting for a frame, so a time-out of 0 ends the wait at once.
        if (elapsedSeconds >= Configs::AppConfigs().AppLoadingTimeOut) {
            TimeOut();
            break;
        }
        co_await NextFrame();
        elapsedSeconds += Time::Delta();
        barSeconds += Time::Delta();
        if (barSeconds >= BarStepSeconds) {
            // Keeps the bar moving about every 0.3 seconds even when no module reports.
            TakeProgressStep();
            barSeconds = 0;
        }

        // Asked rather than listened for, since a quick service is ready before this scene's first frame.
        if (platform::Service<platform::IAdMediation>().IsInitialized()) {
            _awaitables.erase(LoadingAwaitables::Mediation);
        }
        if (TovoCore::IsPostInitialized()) {
            _awaitables.erase(LoadingAwaitables::Tovo);
        }
        // Needs both the remote configuration and the end of the state fetch, as either may finish
        // first.
        if (Systems().RemoteConfigSystem().IsConfigPassDone() && _cloudStateFetchingDone) {
            _awaitables.erase(LoadingAwaitables::CloudApp);
        }
    }
}

void LoadingController::StartCloudPass() {
    // A cloud app that comes after this scene has gone still brings the remote configuration.
    Systems().RemoteConfigSystem().CheckForCloudInitialize();
    // Any fetch result, good or bad, leads to pre-initialisation. If the cloud does not start,
    // nothing is fetched and the time-out does that work instead.
    CloudInit::InitializationTask().Then(*this, [this](const Future<bool>& start) {
        if (start.Succeeded()) {
            Systems().StateSavingSystem().FetchState(SyncContext::SyncDuringLoading,
                                                     Bind(*this, [this](StateFetchingResult) { PreInitializeOnce(); }));
        }
    });
}

// Gives up on the fetch before pre-initialising. Emptying the set also ends the wait for the other
// services.
void LoadingController::TimeOut() {
    Systems().StateSavingSystem().RevokeFetch();
    PreInitializeOnce();
    _awaitables.clear();
}

void LoadingController::PreInitializeOnce() {
    // The fetch and the time-out can both get here; the exchange lets only the first one through.
    if (!std::exchange(_cloudStateFetchingDone, true)) {
        Systems().PreInitialization();
    }
}

void LoadingController::TakeProgressStep() {
    ++_initializedModules;
    // Timer steps can push the counter past the total, hence the cap. With a total of 10, 4 steps
    // give 0.4, and from 9 steps on it stays at 0.9.
    Progressed.Fire(std::min(static_cast<float>(_initializedModules) / _totalModules, HeldProgress));
}

} // namespace velkit
