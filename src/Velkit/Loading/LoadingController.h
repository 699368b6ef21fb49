#pragma once

#include "Velkit/Kit.h"

#include <set>

namespace velkit {

enum class LoadingAwaitables { Mediation, Tovo, CloudApp, Attribution };

/// Holds the main scene back until the outside services are ready or the time-out passes.
/// Whichever comes first, the systems are pre-initialised once before the main scene starts.
class LoadingController final : public Component {
public:
    explicit LoadingController(std::string mainScene) : _mainScene(std::move(mainScene)) {}

    /// How full the bar should be, which is never more than 0.9.
    Signal<float> Progressed;

private:
    void OnStart() override;

    Routine Load();
    Routine WaitForServices();
    void StartCloudPass();
    void TimeOut();
    void PreInitializeOnce();
    void TakeProgressStep();

    std::string _mainScene;
    int _totalModules = 1;
    int _initializedModules = 0;
    bool _cloudStateFetchingDone = false;
    std::set<LoadingAwaitables> _awaitables{LoadingAwaitables::Mediation, LoadingAwaitables::Tovo,
                                            LoadingAwaitables::CloudApp};
};

} // namespace velkit
