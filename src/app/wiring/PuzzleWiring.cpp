#include "Velkit/Game/GameType.h"
#include "app/wiring/Wiring.h"
#include "engine/scene/Scenes.h"
#include "puzzle/QuivarnScene.h"
#include "secondgame/TestGameController.h"

namespace app {

void WirePuzzle() {
    using velkit::GameType;
    engine::Scenes::Register(std::string(engine::NameOf(GameType::Quivarn)), puzzle::BuildQuivarnScene);
    engine::Scenes::Register(std::string(engine::NameOf(GameType::TestGame)), secondgame::BuildTestGameScene);
}

} // namespace app
