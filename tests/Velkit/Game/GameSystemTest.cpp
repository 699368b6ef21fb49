/*
 * Checks when the game system opens a level or the home screen, how it restarts, and how
 * application events and purchases take effect. EventLog acts as module, module creator and
 * application state at once and writes a word per call. StartUp puts a game system with that log
 * in place of the launched game's own, initialises it and returns the words this caused.
 */
#include "Velkit/Game/GameSystem.h"
#include "Velkit/App/ApplicationController.h"
#include "Velkit/App/IApplicationState.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/GameStateSystem.h"
#include "Velkit/Game/IGameSystem.h"
#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/IAP/IAPRecord.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Module/IModuleCreator.h"
#include "support/LevelLoopTest.h"

#include <string>
#include <utility>
#include <vector>

namespace velkit {

namespace {

struct EventLog : Object, IModule, IModuleCreator, IApplicationState {
    std::vector<IModule*> GetModules() const override { return {const_cast<EventLog*>(this)}; }
    // Empties the log as it reads, so a result holds just the events since the last call.
    std::string Take() { return std::exchange(Events, {}); }

    void Initialize() override { Events += "Initialize "; }
    void LoadGame() override { Events += "LoadGame "; }
    void LoadHomeView(LoadHomeContextType context) override { Events += fmt::format("Home({}) ", context); }
    void LevelStart() override { Events += "LevelStart "; }
    void RestartLevel() override { Events += "Restart "; }
    void UnloadLevel() override { Events += "Unload "; }
    void OnApplicationPaused() override { Events += "Paused "; }
    void OnApplicationResumed() override { Events += "Resumed "; }
    void OnApplicationQuit() override { Events += "Quit "; }

    std::string Events;
};

class GameSystemTest : public LevelLoopTest {
protected:
    /// What a start-up sends to the modules, as the player stands now.
    std::string StartUp() {
        Systems().Set<IGameSystem>(Logging);
        Logging.Initialize();
        return Heard.Take();
    }

    // Declared before Logging, which is constructed with it.
    EventLog Heard;
    GameSystem Logging{Heard};
};

TEST_F(GameSystemTest, OpensIntoALevelOnlyForANewPlayerWithALife) {
    Launch();
    EXPECT_EQ(Lives().LivesCount(), 4) << "the first level has started";
    EXPECT_EQ(StartUp(), "Initialize LoadGame LevelStart ");

    Lives().DeductLives(5);
    EXPECT_EQ(StartUp(), "Initialize Home(Initialize) Unload ");

    // With a life again but at a later level, home still opens, so both conditions count.
    Lives().AddLives(1);
    Levels().JumptoLevel(5, 3);
    EXPECT_EQ(StartUp(), "Initialize Home(Initialize) Unload ");
}

TEST_F(GameSystemTest, RestartsWithinOneCallAndOnlyOnce) {
    LaunchAt(6);
    StartUp();
    Session().RestartGame();
    // The restart has already loaded the level, so this extra report must not start it a second
    // time.
    Session().GameSceneLoadingComplete();
    EXPECT_EQ(Heard.Take(), "Restart LoadGame LevelStart ");
}

TEST_F(GameSystemTest, ALevelAskedForBeforeTheSceneIsBoundWaitsForIt) {
    Preset("CurrentLevel", 6);
    Game.Start();
    // Asks for the level as soon as the systems have started; the 4 lives below show that the
    // request was kept until the scene was bound.
    Systems().Started.Subscribe(Owner, [] { Session().LoadGame(); });
    Game.Until([] { return Systems().GameStateSystem().IsGameBound(); });
    EXPECT_EQ(Lives().LivesCount(), 4);
}

TEST_F(GameSystemTest, PassesOnPauseResumeAndQuit) {
    Launch();
    Systems().ApplicationController().StateSubscription().Subscribe(Heard);
    Game.Background(1);
    Engine::Current().Quit();
    EXPECT_EQ(Heard.Take(), "Paused Resumed Quit ");
}

TEST_F(GameSystemTest, APurchaseRecordSwitchesTheAdRules) {
    Launch();
    const RemoteAppConfig& config = Configs::RemoteAppConfigs();
    // ActiveConfig returns a reference, so comparing addresses tells which of the two
    // configurations is in use.
    EXPECT_EQ(&config.ActiveConfig(), &config.NonPayersAdConfigs);
    const_cast<IAPRecordList&>(Systems().IAPSystem().IAPRecordList()).Records.emplace_back();
    EXPECT_EQ(&config.ActiveConfig(), &config.PayersAdConfigs);
}

} // namespace

} // namespace velkit
