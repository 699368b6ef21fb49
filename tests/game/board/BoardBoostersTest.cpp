/*
 * Uses boosters on small boards and checks which arrows they act on, when they are declined and
 * when they give input back. The board hands its targets and callbacks to Boosters, and the tests
 * call those callbacks themselves in place of the animations that would. Until the applied
 * callback runs, the booster's tag stays among the Blockers. Several tests rely on the Queue
 * board, where each arrow is freed by the exit of the next, so the ids that remain tell exactly
 * what left.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/GameCamera/CameraConfig.h"
#include "puzzle/config/ArrowConfigs.h"

class BoostersOnTheBoard : public BoardTest {
protected:
    // Gives an empty object for an event that the board does not support, so that such an event
    // compares equal to "{}".
    Json Context(AnalyticsEventId event) {
        Json data = Json::Parse("{}");
        if (Arrows().Supports(event)) {
            Arrows().Populate(event, data);
        }
        return data;
    }

    // Stands in for the wand's animation: a particle reaches each target in the order of the list,
    // and only then is the booster reported as applied.
    void FinishWand() {
        for (const WandArrowData& target : Boosters.Wand.ArrowsData) {
            Boosters.Wand.OnParticleReach(target.ArrowId);
        }
        Boosters.Wand.AppliedCallback();
    }
};

namespace {

/// Five arrows nose to tail: only the last is free.
LevelBuilder Queue() {
    LevelBuilder level(10, 3);
    for (int column = 0; column < 10; column += 2) {
        // The head is the first cell, so arrow n covers columns 2n and 2n + 1 and points right.
        // Cell (9, 1) is the head of arrow 4 and (7, 1) that of arrow 3.
        level.Arrow({{column + 1, 1}, {column, 1}});
    }
    return level;
}

// Two arrows on one row that point at each other, so neither can ever leave.
LevelBuilder Deadlock() {
    return LevelBuilder(6, 3).Arrow({{1, 1}, {0, 1}}).Arrow({{4, 1}, {5, 1}});
}

} // namespace

TEST(WandTargets, AreAShareOfTheBoardWithHalvesToEvenAndAtLeastThree) {
    // 15% of 30 is 4.5 and of 70 is 10.5; both halves go down to the even number. 15% of 10 is
    // 1.5, which the minimum lifts to 3.
    for (const auto& [arrows, targets] : {std::pair{10, 3}, {30, 4}, {70, 10}, {100, 15}}) {
        EXPECT_EQ(BoardBoosters::WandTargetCount(0.15f, arrows), targets);
    }
}

TEST_F(BoostersOnTheBoard, TheHintPicksAFreeArrowAndBlocksUntilItsAnimationEnds) {
    Start(Queue());
    Use(BoosterType::Hint);
    ASSERT_EQ(Boosters.Hint.ParticleEndPositionsByArrowId.size(), 1u);
    EXPECT_EQ(Boosters.Hint.ParticleEndPositionsByArrowId[0].first, 4);
    EXPECT_EQ(Blockers(), Tags{"HintBooster"});
    // Marks arrow 4 as hinted, which is what leaves the second hint without a target. The applied
    // callback then lifts the block.
    Boosters.Hint.HintCallback(4);
    Boosters.Hint.AppliedCallback();
    EXPECT_EQ(Blockers(), Tags{});

    Use(BoosterType::Hint);
    EXPECT_EQ(Boosters.Declined, 1) << "the only free arrow is hinted already";
}

TEST_F(BoostersOnTheBoard, AHintOrWandWithNothingToActOnIsDeclined) {
    Start(Deadlock());
    Use(BoosterType::Hint);
    Use(BoosterType::Wand);
    EXPECT_EQ(Boosters.Declined, 2);
    EXPECT_EQ(Boosters.Used, 0);
    EXPECT_EQ(Blockers(), Tags{});
}

TEST_F(BoostersOnTheBoard, AHintOrWandWhileArrowsSpawnIsDeclined) {
    Start(Queue());
    Systems().GameSystem().RestartGame();
    WaitUntil([&] { return Arrows().IsSpawning(); });
    Use(BoosterType::Hint);
    Use(BoosterType::Wand);
    WaitUntil([&] { return Boosters.Declined == 2 && Blockers().empty(); });
}

TEST_F(BoostersOnTheBoard, AKindThatIsNotTheBoardsIsGivenBackAndLogged) {
    Game.ExpectError("The board cannot apply the booster");
    Start(Queue());
    // The eraser waits for the next tap, and the time freeze is the kit's alone.
    for (const BoosterType waits : {BoosterType::Eraser, BoosterType::TimeFreeze}) {
        Use(waits);
        EXPECT_EQ(Boosters.Armed, waits);
    }
    for (const auto& [unknown, line] : {std::pair{BoosterType::Punch, "cannot apply the booster Punch"},
                                        {BoosterType::Magnet, "cannot apply the booster Magnet"}}) {
        Use(unknown);
        EXPECT_EQ(Boosters.Armed, BoosterType::None) << line;
        EXPECT_TRUE(Logged.Has(line));
    }
    // Only Punch and Magnet were given back. The two that stayed armed count neither as declined
    // nor as used.
    EXPECT_EQ(Boosters.Declined, 2);
    EXPECT_EQ(Boosters.Used, 0);
    EXPECT_EQ(Blockers(), Tags{});
}

TEST_F(BoostersOnTheBoard, AHintPansToALinkedArrow) {
    Start(LevelBuilder(8, 8).Twin({{7, 6}, {6, 6}}, {{7, 7}, {6, 7}}));
    Configs::GameConfigs().CameraConfig().UseFixZoomOut = true;
    Use(BoosterType::Hint);
    // Both linked arrows have their tails in column 6, where the camera comes to rest.
    WaitUntil([] { return BoardCamera().GetCameraPosition().x == 6; });
    // One hint marks both arrows of the pair.
    EXPECT_EQ(Boosters.Hint.ParticleEndPositionsByArrowId.size(), 2u);
}

TEST_F(BoostersOnTheBoard, TheWandTakesArrowsThatItsEarlierTargetsFree) {
    Start(Queue());
    Use(BoosterType::Wand);
    EXPECT_EQ(Blockers(), Tags{"WandBooster"});
    FinishWand();
    Settle();
    // Only arrow 4 is free at first. Taking it frees 3, which frees 2, so three targets are found
    // where a look at the board as it stands would find one.
    EXPECT_EQ(ArrowIds(), (Ids{0, 1}));
    EXPECT_EQ(Blockers(), Tags{});
}

TEST_F(BoostersOnTheBoard, AWandedTwinIsSteppedOnceAndLeavesNothingMoving) {
    Start(LevelBuilder(12, 6).Twin({{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}).Arrow({{1, 3}, {0, 3}}));
    Use(BoosterType::Wand);
    FinishWand();
    WaitUntil([&] { return Arrows().GetBaseArrow(2)->GetHeadPosition(2).x > 5; });
    // Both heads start at column 1 and set off together. A twin stepped once for each of its two
    // arrows would be twice as far along by now.
    EXPECT_FLOAT_EQ(Arrows().GetBaseArrow(0)->GetHeadPosition(0).x, Arrows().GetBaseArrow(2)->GetHeadPosition(2).x);
    Settle();
    EXPECT_EQ(LevelsWon(), 1);
}

TEST_F(BoostersOnTheBoard, TheEraserRemovesABlockedArrowAndReportsItsKind) {
    Start(LevelBuilder(6, 3).Bomb({{1, 1}, {0, 1}}, 5).Arrow({{4, 1}, {5, 1}}));
    Boosters.Armed = BoosterType::Eraser;
    // The bomb's tail. Its head points right at the other arrow, which points back, so it could
    // not have left by a tap.
    TapCell(0, 1);
    EXPECT_EQ(Blockers(), Tags{"EraserBooster"});
    Boosters.Eraser.OnEraserPlaced(0);
    // Already counts the bomb as gone while its removal is still being shown, and
    // arrows_before_booster keeps the number from before.
    EXPECT_EQ(Context(AnalyticsEventId::BoosterUsed).Dump(),
              R"({"total_arrows":2,"remaining_arrows":1,"arrows_before_booster":2,"erased_arrow_type":"Bomb"})");

    WaitUntil([] { return ArrowIds() == Ids{1} && Blockers().empty(); });
    EXPECT_EQ(StarsLeft(), 3);
    // The erased kind belongs to that one use and is dropped once the eraser is done.
    EXPECT_EQ(Context(AnalyticsEventId::BoosterUsed).Dump(),
              R"({"total_arrows":2,"remaining_arrows":1,"arrows_before_booster":2})");
    EXPECT_EQ(Context(AnalyticsEventId::LevelFail).Dump(), R"({"total_arrows":2,"remaining_arrows":1})");
    EXPECT_EQ(Context(AnalyticsEventId::LevelStart).Dump(), "{}");
}

TEST_F(BoostersOnTheBoard, AnAutoExitDoesNotSpendAnArmedEraser) {
    Start(Queue());
    // Arrow 3 is blocked by 4, so this is a wrong move, but the board remembers it. Once 4 is out
    // of the way, 3 sets off by itself after a delay.
    Play(3);
    TapCell(9, 1);
    // Armed between the tap that frees arrow 3 and its own exit, which must not pass for the tap
    // that the eraser waits for.
    Boosters.Armed = BoosterType::Eraser;
    WaitUntil([] { return ArrowIds() == Ids{0, 1, 2}; });
    EXPECT_EQ(Boosters.Used, 0);
}

TEST_F(BoostersOnTheBoard, AnAutoExitLeavesAnArrowThatIsAboutToBurn) {
    Start(Queue());
    Play(3);
    TapCell(9, 1);
    // Arrow 3 is off the grid but still listed, as it is before it burns. Its pending exit has to
    // be dropped, or it would fly off.
    Arrows().ForceRemoveFromGrid(3);
    // Past the moment at which the freed arrow would set off by itself.
    Wait(Configs::GameConfigs().ArrowConfigs().AutoExitDelay);
    Step();
    Settle();
    EXPECT_EQ(ArrowIds(), (Ids{0, 1, 2, 3}));
}

TEST_F(BoostersOnTheBoard, AnAnimationThatOutlivesItsLevelLeavesTheNextAlone) {
    Start(Queue());
    Use(BoosterType::Wand);
    Systems().GameSystem().RestartGame();
    WaitForInput();
    // The targets date from before the restart, and the new level uses the same ids. These late
    // calls therefore name arrows that exist and must still leave them alone.
    FinishWand();
    // No arrow has the id 99, so these three calls have to do nothing.
    Arrows().ConvertArrowToAsh(99);
    Arrows().ForceRemoveFromGrid(99);
    Arrows().AddZapBehaviourToArrow(99);
    // Past the moments at which the old level's wand would have let its arrows go and zoomed back in.
    const ArrowConfigs& configs = Configs::GameConfigs().ArrowConfigs();
    Wait(std::max(configs.WandArrowReleaseDelay, configs.WandZoomInDelay));
    Step();
    Settle();
    EXPECT_EQ(ArrowIds(), (Ids{0, 1, 2, 3, 4}));
    EXPECT_EQ(Blockers(), Tags{});
}

TEST_F(BoostersOnTheBoard, GridPathsShowUntilTheNextExit) {
    Start(Queue());
    Use(BoosterType::GridScale);
    Boosters.GridScale.AppliedCallback();
    EXPECT_TRUE(Arrows().AreGridPathsVisible());
    // Arrow 0 is blocked, and a move without an exit keeps the paths on show.
    Play(0);
    EXPECT_TRUE(Arrows().AreGridPathsVisible());
    Play(4);
    EXPECT_FALSE(Arrows().AreGridPathsVisible());
}

TEST_F(BoostersOnTheBoard, AZappedArrowStillLeavesByATapAndIsNeverAnAshTarget) {
    Start(Queue());
    // Asks for more than there are and gets all five.
    EXPECT_EQ(Arrows().GetArrowsIdsForBehaviour(ArrowBehaviour::Zap, 9).size(), 5u);
    Arrows().AddZapBehaviourToArrow(4);
    Ids targets = Arrows().GetAshArrowIds(9);
    std::ranges::sort(targets);
    EXPECT_EQ(targets, (Ids{0, 1, 2, 3}));
    Play(4);
    EXPECT_EQ(Arrows().GetBaseArrow(4), nullptr);
}

TEST_F(BoostersOnTheBoard, TheCallToActionSuggestsWhatIsOwnedOrElseAHintOrWand) {
    Start(Queue());
    ArrowConfigs& configs = Configs::GameConfigs().ArrowConfigs();
    configs.BoosterProbabilities = {{BoosterType::Hint, 1}, {BoosterType::Eraser, 1}, {BoosterType::Wand, 1}};
    const auto draws = [] {
        std::set<BoosterType> seen;
        // With two boosters of equal weight, the chance that 40 draws miss one of them is about 2
        // in 2^40, so the set can be compared exactly.
        for (int draw = 0; draw < 40; ++draw) {
            seen.insert(BoosterCallToAction::ChooseBooster());
        }
        return seen;
    };
    EXPECT_EQ(draws(), std::set{BoosterType::None});
    EXPECT_TRUE(Logged.Has("Booster dictionary is empty!"));

    Boosters.Unlocked = {BoosterType::Hint, BoosterType::Eraser};
    // The eraser is unlocked but not owned, so only the hint is left.
    EXPECT_EQ(draws(), std::set{BoosterType::Hint});

    Boosters.Owned = {BoosterType::Eraser, BoosterType::Wand};
    configs.InventoryPreference = true;
    // The wand is owned but still locked, so the eraser is the only one both owned and unlocked.
    EXPECT_EQ(draws(), std::set{BoosterType::Eraser});
    configs.InventoryPreference = false;
    EXPECT_EQ(draws(), (std::set{BoosterType::Hint, BoosterType::Eraser}));
}

TEST_F(BoostersOnTheBoard, TheCallToActionComesAfterAPauseAndEndsWithTheLevel) {
    Start(Queue());
    ArrowConfigs& configs = Configs::GameConfigs().ArrowConfigs();
    configs.EnableBoosterCTA = true;
    configs.BoosterCTADuration = 1;
    configs.BoosterCTADelayDatas = {{1, 5}, {2, 10}};
    // With no booster unlocked, each call leaves this line.
    const auto calls = [&] { return Logged.Count("Booster dictionary is empty!"); };

    const float first = configs.GetBoosterCTADelay(0);
    const float second = configs.GetBoosterCTADelay(1);
    const float shown = configs.BoosterCTADuration;

    TapCell(9, 1);
    Wait(first - 1);
    TapCell(7, 1);
    Wait(first - 0.5f);
    EXPECT_EQ(calls(), 0) << "a move starts the wait anew";
    // Ends half a second past the first wait, counted from the second tap. The next two waits stop
    // half a second short of the second call and then half a second past it.
    Wait(1);
    EXPECT_EQ(calls(), 1);
    // The second wait starts once the first call has been shown.
    Wait(shown + second - 1);
    EXPECT_EQ(calls(), 1) << "the second wait is longer";
    Wait(1);
    EXPECT_EQ(calls(), 2);

    Systems().GameSystem().RestartGame();
    // Longer than both waits and a call between them: the new level has seen no move yet.
    Wait(first + shown + second);
    EXPECT_EQ(calls(), 2);
}
