#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "engine/core/Files.h"
#include "puzzle/config/ArrowConfigs.h"
#include "support/GameTest.h"

namespace velkit {
namespace {

class DebugOptionsTest : public GameTest {
protected:
    void LaunchAllowing(std::string_view id) {
        Files::Write(Data.Path() + "/services.json",
                     fmt::format(R"({{"attribution": {{"id": "me"}}, "functions": {{"allowList": ["{}"]}}}})", id));
        Preset("CurrentLevel", 5);
        Preset("PreDefinedLevel", 5);
        Game.Launch();
    }

    void OpenConsole(std::string_view through) {
        Game.Tap(through);
        for (int tap = 0; tap < 10; ++tap) {
            Game.Tap("Version");
        }
    }

    static float WandRate() { return Configs::GameConfigs().ArrowConfigs().WandArrowsRate; }
};

TEST_F(DebugOptionsTest, OnAnotherDeviceNoGatedOptionActs) {
    LaunchAllowing("somebody else");
    const Json coins = Game.Get("Coins");
    const float rate = WandRate();
    OpenConsole("Settings");
    for (const char* option :
         {"Add1000Coins", "GoToLevel", "ClearPrefs", "Show Booster Settings", "WandArrowsRateUp"}) {
        Game.Tap(option);
    }
    Game.Wait(1);
    EXPECT_EQ(Game.Get("Coins"), coins);
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 5);
    EXPECT_EQ(WandRate(), rate);
}

TEST_F(DebugOptionsTest, OnAnAllowedDeviceTheyActWhereTheyMakeSense) {
    LaunchAllowing("me");
    const float rate = WandRate();
    OpenConsole("Settings");
    for (const char* option : {"Show Booster Settings", "WandArrowsRateUp", "LevelToStartDown", "GoToLevel", "Close"}) {
        Game.Tap(option);
    }
    EXPECT_FLOAT_EQ(WandRate(), rate + 0.05f);
    OpenConsole("Settings");
    Game.Tap("CompleteLevel");
    Game.Tap("Close");
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 5) << "there is no level 0, and none to complete at home";

    OpenConsole("Settings");
    Game.Tap("LevelToStart");
    Game.Type("7");
    Game.Tap("GoToLevel");
    Game.ReachBoard();
    OpenConsole("Pause");
    Game.Tap("CompleteLevel");
    Game.Until(Views::LevelComplete);
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 7);
}

TEST_F(DebugOptionsTest, DeletingTheStateKeepsEverythingOfflineAndErasesForGoodOnline) {
    LaunchAllowing("me");
    OpenConsole("Settings");
    Game.Service("documents", "offline");
    Game.Tap("DeleteRemoteState");
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_TRUE(Game.IsOpen(Views::GameSettings));

    Game.Service("documents", "online");
    Game.Wait(60);
    Game.Tap("DeleteRemoteState");
    Game.Until([] { return Engine::Current().HasQuit(); });
    Game.Relaunch();
    EXPECT_EQ(Game.Get("CurrentLevel").AsInt(), 0);
}

} // namespace
} // namespace velkit
