/*
 * Puts the game together and then starts it by loading the first scene by name, which Compose must
 * have registered before that.
 */
#include "app/Launch.h"

#include "Velkit/Configurations/ConfigsInjector.h"
#include "app/GameSystems.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/ProbeReport.h"
#include "app/wiring/Wiring.h"
#include "engine/scene/Scenes.h"

#include <string>

namespace app {

void Compose() {
    // Comes first because the constructors of the systems on the next line load their tuning.
    velkit::ConfigsInjector::LoadConfigs();
    engine::AppLocal<GameSystems>();

    WireLevelScreens();
    WireHome();
    WirePuzzle();
    WireLiveOps();
    WireShop();
    WireServices();
    WireDevOptions();

    engine::Scenes::Register(std::string(LoadingSceneName), BuildLoadingScene);
    engine::Scenes::Register(std::string(MainSceneName), BuildMainScene);
}

void Launch() {
    Compose();
    StartProbeReport();
    engine::Scenes::Load(LoadingSceneName);
}

} // namespace app
