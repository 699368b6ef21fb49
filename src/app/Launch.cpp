#include "app/Launch.h"

#include "Velkit/Configurations/Systems.h"
#include "app/GameSystems.h"
#include "app/MainScene.h"
#include "app/wiring/Wiring.h"
#include "engine/scene/Scenes.h"

#include <string>

namespace app {

void Compose() {
    engine::AppLocal<GameSystems>();

    WireKitCore();
    WirePresentation();
    WireLevelLoop();
    WireLevelScreens();
    WirePuzzle();
    WireEconomy();
    WireHome();
    WireLiveOps();
    WireShop();
    WireServices();
    WireDevOptions();

    engine::Scenes::Register(std::string(MainSceneName), BuildMainScene);
}

void Launch() {
    Compose();
    // TODO(Loading): load the loading scene, which does these two when the services are ready.
    velkit::Systems().PreInitialization();
    engine::Scenes::Load(MainSceneName);
}

} // namespace app
