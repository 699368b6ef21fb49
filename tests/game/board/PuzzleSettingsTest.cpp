/*
 * Sends remote settings to a running game and checks when they act, which ones are refused and
 * what stays unchanged. Publish returns after the game's own subscribers have had the payload, so
 * a test can read the result straight away. Some settings act on the next tap and others from the
 * next level, so the tests move on in the game as needed. Two further tests cover the golden arrow
 * conversion and the camera of the second game.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Remote/RemoteConfigSystem.h"
#include "engine/scene/Scenes.h"
#include "puzzle/config/GridConfigs.h"
#include "secondgame/TestGameController.h"

namespace {

/// Hears a topic after the game's own subscribers, which subscribed before it, have had it.
class Listener final : public Object, public IRemoteConfigSubscriber {
public:
    explicit Listener(std::string topic) : _topic(std::move(topic)) {}

    std::vector<RemoteSubscription> Subscriptions() const override { return {{_topic, ""}}; }
    // Keeps the payload as sent, whether or not the game accepted it, which lets Publish wait for
    // refused payloads too.
    void OnConfigUpdate(const std::string& /*topic*/, const Json& payload) override { Heard = payload; }

    Json Heard;

private:
    std::string _topic;
};

} // namespace

class PuzzleSettings : public BoardTest {
protected:
    /// Publishes the payload, and waits until the game has taken or refused it.
    void Publish(const std::string& topic, const std::string& payload) {
        // A new listener for each call starts with nothing heard, so an earlier payload cannot end
        // the wait.
        Listener listener(topic);
        Systems().RemoteConfigSystem().Subscribe(listener);
        Game.Remote(topic, payload);
        WaitUntil([&] { return listener.Heard == Json::Parse(payload); });
        // The listener is a local object and must be taken off the list before it goes out of
        // scope.
        Systems().RemoteConfigSystem().Unsubscribe(listener);
    }

    static LevelBuilder TwoFreeArrows() { return LevelBuilder(6, 6).Arrow({{1, 1}, {0, 1}}).Arrow({{1, 4}, {0, 4}}); }
};

TEST_F(PuzzleSettings, ARemoteTouchRadiusActsOnTheNextTap) {
    Start(TwoFreeArrows());
    // The nearest arrow cell is (1, 1), about 4.1 away, which is beyond the starting radius.
    TapCell(5, 0);
    EXPECT_FALSE(Arrows().IsAnyArrowMoving());

    Publish("Grid_Input", R"({"TouchRadius": 1e30})");
    EXPECT_TRUE(Configs::GameConfigs().GridConfigs().SmartTouchEnabled) << "keys left out keep their values";
    // With the huge radius both arrows are in reach and free. Arrow 0 at about 4.1 is nearer than
    // arrow 1 at about 5.7, so arrow 1 remains.
    TapCell(5, 0);
    Settle();
    EXPECT_EQ(ArrowIds(), Ids{1});
}

// Found by the chaos monkey's seed 597: a touch radius of -1 left no tap able to send an arrow.
TEST_F(PuzzleSettings, ARemoteTouchRadiusThatCouldNotReachTheTappedCellIsRefused) {
    Game.ExpectError("The remote payload of Grid_Input was ignored");
    Start(TwoFreeArrows());
    const float radius = Configs::GameConfigs().GridConfigs().GridTouchRadius;
    // Even 0.5 is too small, since the corner of a cell lies about 0.71 from its centre.
    for (const std::string_view refused : {"-1", "0", "0.5"}) {
        Publish("Grid_Input", fmt::format(R"({{"SmartTouchEnabled": false, "TouchRadius": {}}})", refused));
        EXPECT_EQ(Configs::GameConfigs().GridConfigs().GridTouchRadius, radius) << refused;
    }
    // The tap lands on arrow 1, which must still leave after the three refusals.
    TapCell(0, 4);
    Settle();
    EXPECT_EQ(ArrowIds(), Ids{0});
}

TEST_F(PuzzleSettings, ARemoteZoomLimitActsFromTheNextLevel) {
    Start(TwoFreeArrows());
    Publish("Camera_Configs", R"({"UseFixZoomOut": true, "FixMaxZoomOut": 30})");
    // The limits of the level in play stay as they were until the next level is loaded.
    EXPECT_NE(BoardCamera().Limits().LargestSize, 30);
    GoToNextLevel();
    EXPECT_EQ(BoardCamera().Limits().LargestSize, 30);
}

TEST_F(PuzzleSettings, TheComboStaysUnlockedAndRefusesAnEmptyTable) {
    Game.ExpectError("The remote payload of Combo_System was ignored");
    Start(TwoFreeArrows());
    ComboSystem& combo = Systems().ComboSystem();
    Publish("Combo_System", R"({"UnlockingLevel": 1, "DecayTime": [{"ComboCount": 1, "Time": 7}]})");
    EXPECT_TRUE(combo.IsUnlocked());
    // Raising the unlocking level afterwards must not lock the combo again. The payload names no
    // table, so the time of 7 stays in force.
    Publish("Combo_System", R"({"UnlockingLevel": 50})");
    EXPECT_TRUE(combo.IsUnlocked());
    Publish("Combo_System", R"({"DecayTime": []})");
    // The empty table was refused as a whole, and the entry from the first payload still answers.
    EXPECT_EQ(combo.GetDecayTime(), 7);
}

TEST_F(PuzzleSettings, OneSimpleArrowTurnsGoldenOnceThatMechanicIsReached) {
    // A chance of 1 takes luck out of the test, so the mechanic being reached is what decides.
    Game.Configure("ArrowConfigs", R"({"SimpleToGoldenArrowConversionChance": 1})");
    Game.Options.AssetOverrides.emplace_back("levels/main/catalogue.json", R"({"PreDefinedLevels": [
        {"File": "001", "LevelUId": 1}, {"File": "002", "LevelUId": 2, "MechanicType": "GoldenArrow"},
        {"File": "003", "LevelUId": 3}]})");
    Start(TwoFreeArrows());
    const auto goldenArrows = [] {
        return std::ranges::count_if(Arrows().Arrows(), [](const auto& entry) {
            return entry.second->MechanicType() == ArrowMechanicType::Golden;
        });
    };
    EXPECT_EQ(goldenArrows(), 0);
    // Index 2 is the third level, past the second one, which introduces the mechanic in this
    // catalogue.
    GoToLevel(2);
    // What the player has reached is noted as a level starts, after its arrows are made.
    Systems().GameSystem().RestartGame();
    // Both arrows are simple and the chance is 1, yet exactly one of them may turn.
    WaitUntil([&] { return goldenArrows() == 1; });
}

TEST_F(PuzzleSettings, TheSecondGameBindsAndItsCameraIsNoBoardCamera) {
    Start(TwoFreeArrows());
    // Loaded additively, so the first game's scene stays in place beside it.
    auto* game = Scenes::Load("TestGame", SceneMode::Additive).FindInChildren<secondgame::TestGameController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetNode().Name(), "TestGame");
    game->LoadGame();
    auto& camera = *game->GameRefs().CameraController;
    EXPECT_EQ(camera.GetCamera(), nullptr);
    int completions = 0;
    const auto count = [&] { ++completions; };
    EXPECT_THROW(camera.ZoomOutForLevelComplete(), secondgame::NotImplementedError);
    EXPECT_THROW(camera.ZoomOutForBooster(count), secondgame::NotImplementedError);
    EXPECT_THROW(camera.ZoomIn(2, 0.5f, count), secondgame::NotImplementedError);
    EXPECT_THROW(camera.PanToTargetPosition({5, 5, 0}, count), secondgame::NotImplementedError);
    EXPECT_THROW(camera.GetCameraPosition(), secondgame::NotImplementedError);
    EXPECT_THROW(camera.GetCameraDefaultSize(), secondgame::NotImplementedError);
    EXPECT_THROW(camera.IsUsingFixedMaxZoom(), secondgame::NotImplementedError);
    // The calls threw without running the callback they were given.
    EXPECT_EQ(completions, 0);
}
