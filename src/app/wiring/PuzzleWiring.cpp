/*
 * Ties each of the two game types to its level record type and to the function that builds its
 * scene.
 */
#include "Velkit/Game/GameType.h"
#include "Velkit/Level/LevelCatalogue.h"
#include "app/wiring/Wiring.h"
#include "engine/scene/Scenes.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/board/LevelRepair.h"
#include "puzzle/config/QuivarnLevelData.h"
#include "secondgame/TestGameController.h"
#include "secondgame/TestGameLevelData.h"

namespace app {

void WirePuzzle() {
    using velkit::GameType;
    // Only this game's records come with a repair function; the test game's are registered without
    // one.
    velkit::LevelCatalogue::RegisterRecord<puzzle::QuivarnLevelData>(GameType::Quivarn, puzzle::LevelRepair::Repair);
    velkit::LevelCatalogue::RegisterRecord<secondgame::TestGameLevelData>(GameType::TestGame);
    // The scene's key is the enum value's own name, so renaming the value renames the scene.
    engine::Scenes::Register(std::string(engine::NameOf(GameType::Quivarn)), puzzle::BuildQuivarnScene);
    engine::Scenes::Register(std::string(engine::NameOf(GameType::TestGame)), secondgame::BuildTestGameScene);
}

} // namespace app
