/*
 * Plays single levels under each level type and checks what the mode does with its clock, moves
 * and stars, with one further test for goals. The mode tests go through Enter, which writes the
 * configuration, launches at level index 6, loads the level and hands back the mode that is
 * running. From there a test drives the shared session and level systems, and reads the results
 * from the same systems or from the saved values.
 */
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Goal/GoalSystem.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/Level/Moves/MovesLevelSystem.h"
#include "Velkit/Level/NoTimer/NoTimerLevelSystem.h"
#include "Velkit/Level/Timer/BasicTimerLevelSystem.h"
#include "Velkit/Level/Timer/StarTimerLevelSystem.h"
#include "Velkit/Revive/ReviveViewData.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "support/LevelLoopTest.h"

#include <utility>

namespace velkit {

namespace {

class LevelModesTest : public LevelLoopTest {
protected:
    /// Enters a level of that mode, with 100 seconds or two moves.
    template <class Mode> Mode& Enter(LevelType type) {
        // The doubled braces are fmt's escape for literal ones, so only the inner pair is replaced
        // by the type.
        Game.Configure("LevelSystem", fmt::format(R"({{"LevelType": "{}"}})", type));
        if (type != LevelType::StarTimer) {
            Game.Configure("MetaSystem", R"({"Meta": "NoMeta"})");
        }
        // LevelId counts from 1 here, while LaunchAt takes an index from 0. Index 6 is level 7 and
        // keeps the multiplier 1, which gives 100 seconds; the next one, level 8, gets 1.5 and so
        // 150.
        for (const char* timer : {"BasicTimerLevelModeData", "StarTimerLevelModeData"}) {
            Game.Configure(
                timer,
                R"({"LevelTimeMultiplierData": [{"LevelId": 1, "Multiplier": 1}, {"LevelId": 8, "Multiplier": 1.5}]})");
        }
        Game.Configure("StarTimerLevelSystem", R"({"StarPointsPercentage": [30, 60, 100]})");
        Game.Configure("MovesLevelModeData", R"({"LevelMoveBuffersData": [{"LevelId": 1, "Buffer": 1}]})");
        Game.Configure("ReviveSystem", R"({"Settings": {"ReviveRewardOnCoins": 20, "ReviveReward": 5}})");
        LaunchAt(6);
        Session().LoadGame();
        // A cast to a reference throws std::bad_cast when the configured type produced another
        // mode, so a wrong set-up ends the test here.
        return dynamic_cast<Mode&>(Levels().LevelMode());
    }

    static void AcceptRevive() { ModelOf<ReviveViewData>(Views::Revive).ReviveCallback(ReviveSelection::Coins); }
};

TEST_F(LevelModesTest, WithNoTimerAWinSimplyAdvances) {
    Enter<NoTimerLevelSystem>(LevelType::NoTimer);
    Session().LevelComplete();
    EXPECT_EQ(Levels().MaxUnlockedLevel(), 7);
    EXPECT_EQ(Game.Get("TotalStars"), Json(0));
}

TEST_F(LevelModesTest, TheClockWaitsPausesAndFreezes) {
    auto& timer = Enter<BasicTimerLevelSystem>(LevelType::BasicTimer).TimerSystem();
    // The clock stands for a second before the level starts, runs for one and stands for one paused.
    Levels().ResumeLevel();
    Game.Wait(1);
    EXPECT_EQ(timer.Time(), 100);

    Levels().StartLevel();
    Game.Wait(1);
    Levels().PauseLevel();
    Game.Wait(1);
    Levels().ResumeLevel();

    // A freeze given during another lasts for the rest of the first one and then its own length.
    constexpr float FreezeSeconds = 2;
    constexpr float SecondFreezeAfterSeconds = 0.5f;
    timer.ApplyFreezeTime(FreezeSeconds);
    Game.Wait(SecondFreezeAfterSeconds);
    timer.ApplyFreezeTime(FreezeSeconds);
    // Half a second of the first freeze is used up: 2 - 0.5 + 2 leaves 3.5 seconds, which reads as
    // 3.
    EXPECT_EQ(timer.RemainingFreezeTime(), 3);
    constexpr float FrozenSeconds = 2 * FreezeSeconds - SecondFreezeAfterSeconds;
    Game.Wait(FrozenSeconds - 0.1f);
    EXPECT_NEAR(timer.TimePassed(), 1, 0.05);
    // By now 3.8 seconds have gone by since the first freeze began, 0.3 more than the 3.5 it
    // lasts. The clock has therefore run for about 1.3 seconds in all, and the 98.7 left are
    // recorded below as 98.
    Game.Wait(0.4f);
    EXPECT_FALSE(timer.IsFreezeActive());

    Session().LevelComplete();
    EXPECT_EQ(Levels().CompletedLevelInfo().Describe().At("TimeRemaining"), Json(98));
    Session().LoadGame();
    EXPECT_EQ(timer.TimeAllowed(), 150);
}

TEST_F(LevelModesTest, RunningOutOfTimeOffersMore) {
    auto& timer = Enter<BasicTimerLevelSystem>(LevelType::BasicTimer).TimerSystem();
    Levels().StartLevel();
    // Leaves a tenth of a second, so that the clock itself runs out and not the call.
    timer.DecreaseTime(99.9f);
    Game.Until([] { return IsOpen(Views::Revive); }, "the offer of more time");
    EXPECT_EQ(ModelOf<ReviveViewData>(Views::Revive).ReviveType, ReviveType::OutOfTime);
    AcceptRevive();
    // A second off the time that the offer gave.
    Game.Wait(1);
    EXPECT_NEAR(timer.Time(), 19, 0.05);

    // The offer is read on the very next line, so expiry by force has to open it without waiting
    // for a frame.
    timer.ForceExpireTime();
    ModelOf<ReviveViewData>(Views::Revive).RejectCallback();
    EXPECT_TRUE(IsOpen(Views::LevelFail));
}

TEST_F(LevelModesTest, TheStarTimerTakesAStarAtEachOfTwoCheckpoints) {
    auto& mode = Enter<StarTimerLevelSystem>(LevelType::StarTimer);
    // A star goes as soon as a checkpoint is reached, not after it: 70 left of 100 means 30
    // percent used, which already costs the first star, and 40 left means 60 percent used.
    for (const auto& [left, stars] : {std::pair{71.0f, 3}, {70.0f, 2}, {41.0f, 2}, {40.0f, 1}}) {
        EXPECT_EQ(mode.CalculateStars(100, left), stars) << left;
    }

    Levels().StartLevel();
    mode.TimerSystem().DecreaseTime(65);
    // The 65 percent used is past both checkpoints, but the index is read only after a few frames.
    // The extra time below moves it back to 1 at once, with no frame in between.
    Game.Step(4);
    EXPECT_EQ(mode.CurrentStarTimerIndex(), 2);
    mode.TimerSystem().AddExtraTime(30);
    EXPECT_EQ(mode.CurrentStarTimerIndex(), 1);

    Session().LevelComplete();
    EXPECT_EQ(Levels().StarProgression().GetLevelStars(6), 2);
    // Six earlier levels at three stars each make 18, and this win adds 2.
    EXPECT_EQ(mode.TotalStars(), 20);
}

TEST_F(LevelModesTest, TheLastMoveOffersMore) {
    auto& moves = Enter<MovesLevelSystem>(LevelType::Moves).MovesSystem();
    for (int move = 0; move < 3; ++move) {
        EXPECT_FALSE(IsOpen(Views::Revive));
        moves.MoveDetected(true);
        moves.MoveCompleted();
    }
    // No offer was open before any of the first three moves. It has to be open once this fourth
    // one is detected, because AcceptRevive reads its model straight away.
    moves.MoveDetected(true);
    AcceptRevive();
    EXPECT_EQ(moves.GetMoves(), 5);
    Session().LevelComplete();
    EXPECT_EQ(Levels().CompletedLevelInfo().Describe().At("RemainingMoves"), Json(5));
}

TEST_F(LevelModesTest, GoalsAreLookedUpByTypeAndId) {
    Launch();
    auto& goals = Systems().Get<GoalSystem>();
    // With no goals created yet the percentage is 0, so an empty set must not lead to a division
    // by zero.
    EXPECT_EQ(goals.TotalUniqueGoalsCompletedPercentage(), 0);
    // The goals must exist before LoadProgress fills in the saved amounts. NPC goal 1 then stands
    // at 1 of 4, or 0.25, and NPC goal 2 at 2 of 2, which is the one completed goal.
    goals.ProgressState().CreateGoalsData({{{GoalType::NPC, 1, 4}, {GoalType::NPC, 2, 2}}});
    Game.Set(
        "GoalState",
        R"({"Goals": [{"GoalType": 2, "SubGoalID": 1, "Amount": 1}, {"GoalType": 2, "SubGoalID": 2, "Amount": 2}]})");
    goals.ProgressState().LoadProgress();
    EXPECT_EQ(goals.GoalProgressPercentage(GoalType::NPC, 1), 0.25f);
    // A goal that the level does not have answers -1, not 0.
    EXPECT_EQ(goals.GoalRequiredAmount(GoalType::Vehicle, 1), -1);
    EXPECT_EQ(goals.TotalUniqueGoalsCompleted(), 1);
    Session().LevelComplete();
    EXPECT_FALSE(goals.AreGoalsInProgress());
}

} // namespace

} // namespace velkit
