/*
 * Plays small hand-made boards through taps and checks the rules for arrows, stars, failure,
 * revival, restarts and blockers. A test starts a level, sends arrows off with Play or TapCell,
 * then reads the board, the stars and the blocker tags. Play returns once the arrows are at rest,
 * while TapCell returns with the move still under way, which is how the states in mid-move are
 * seen. Arrow ids follow the order in which the level is built, and the first cell given for an
 * arrow is its head.
 */
#include "game/board/BoardTest.h"

#include "Velkit/Configurations/GameConfig.h"
#include "Velkit/Configurations/SharedConfig.h"
#include "puzzle/arrows/props/BombProp.h"
#include "puzzle/config/ArrowConfigs.h"
#include "puzzle/config/GridConfigs.h"

using BoardRules = BoardTest;

namespace {

/// Arrows 0 to 3 point right along the rows, and arrow 4 stands across their way.
LevelBuilder Fence() {
    LevelBuilder level(6, 8);
    for (int row = 0; row < 8; row += 2) {
        level.Arrow({{1, row}, {0, row}});
    }
    // The head is at (4, 7), so arrow 4 can leave upward, while its body blocks rows 0, 2, 4 and 6
    // at column 4.
    return level.Arrow({{4, 7}, {4, 6}, {4, 5}, {4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}});
}

} // namespace

TEST_F(BoardRules, ClearingTheBoardCompletesTheLevelOnceTheLastArrowIsOut) {
    Start(LevelBuilder(5, 5).Arrow({{1, 0}, {0, 0}}).Arrow({{3, 1}, {3, 0}}));
    // Arrow 1 stands on (3, 0), in the way of arrow 0. The second tap comes while arrow 1 is still
    // leaving, so it works because tile 3 (row 0 times 5, plus 3) is freed at once.
    TapCell(3, 0);
    EXPECT_EQ(Grid().GetTileOccupant(3), TileOccupant::None) << "cells are freed as the arrow sets off";
    TapCell(0, 0);
    EXPECT_EQ(Blockers(), Tags{"LastArrowExited"});
    EXPECT_EQ(LevelsWon(), 0);

    const Node& tile = Grid().GetTile(3)->GetNode();
    // The swelling is awaited before the shrinking, so a tile that went small without ever growing
    // would not pass.
    WaitUntil([&] { return tile.LocalScale().x > 3; });
    WaitUntil([&] { return tile.LocalScale().x < 0.5f; });
    WaitUntil([] { return LevelsWon() == 1 && Blockers().empty(); });
}

TEST_F(BoardRules, ABumpCostsAStarOnlyUntilTheArrowIsMarked) {
    Start(Fence());
    Play(0);
    EXPECT_EQ(StarsLeft(), 2);
    // The first bump marked arrow 0, so this second one against arrow 4 is free.
    Play(0);
    EXPECT_EQ(StarsLeft(), 2);
    EXPECT_EQ(ArrowIds(), (Ids{0, 1, 2, 3, 4}));
}

TEST_F(BoardRules, AMarkedArrowLeavesByItselfOnceItIsFree) {
    Start(Fence());
    Play(0);
    // Arrow 0 carries a mark and follows untapped. Arrows 1 to 3 were never bumped, so they stay
    // although their rows are open too.
    Play(4);
    WaitUntil([] { return ArrowIds() == Ids{1, 2, 3}; });
}

TEST_F(BoardRules, TheThirdBumpFailsTheLevelAndAReviveGivesStarsBack) {
    Start(Fence());
    Play(0);
    Play(1);
    // Cell (0, 4) is the tail of arrow 2. Play would wait until the arrow is back, and the moment
    // before the failure would be missed.
    TapCell(0, 4);
    EXPECT_EQ(Blockers(), Tags{"ArrowWrongMove"});
    EXPECT_FALSE(Puzzle().IsLevelFailed()) << "not before the arrow is back";

    WaitUntil([&] { return Puzzle().IsLevelFailed(); });
    // The two waits straddle the delay, ending 0.1 s before it and 0.1 s after it.
    Wait(QuivarnController::ReviveOfferDelaySeconds - 0.1f);
    EXPECT_FALSE(IsReviveOffered());
    Wait(0.2f);
    EXPECT_TRUE(IsReviveOffered());
    EXPECT_EQ(Blockers(), Tags{});

    AcceptRevive();
    EXPECT_FALSE(Puzzle().IsLevelFailed());
    EXPECT_GT(StarsLeft(), 0);
    // The puzzle's own count must come back in step with the stars, or the next bump would fail
    // the level too soon or too late.
    EXPECT_EQ(Puzzle().StarsLost(), 3 - StarsLeft());
}

// The kit takes stars at the level's rate and the puzzle counts bumps; the level ends on the puzzle's count.
TEST_F(BoardRules, AtADeductionRateOfTwoTheStarsRunShortBeforeTheBumpsDo) {
    Game.Configure("StarLevelModeData", R"({"LevelStarDeductionRate": [{"LevelId": 1, "DeductionRate": 2}]})");
    Start(Fence());
    Play(0);
    EXPECT_EQ(StarsLeft(), 1);
    Play(1);
    EXPECT_EQ(StarsLeft(), 1) << "too few are left to pay the rate, so the bump takes none";
    EXPECT_EQ(Puzzle().StarsLost(), 2);
    EXPECT_FALSE(Puzzle().IsLevelFailed());

    TapCell(0, 4);
    WaitUntil([&] { return Puzzle().IsLevelFailed(); });
    EXPECT_EQ(StarsLeft(), 1);
    EXPECT_EQ(Puzzle().StarsLost(), 3);
}

TEST_F(BoardRules, OwnBodiesNeverBlockButAPartnersObstacleDoes) {
    // The tail of arrow 0 at (2, 1) lies right in front of its own head at (1, 1). The twin has
    // ids 1 and 2: row 4 is open to body 1, but arrow 3 stands at (5, 5) in the row of body 2, so
    // the whole twin bumps.
    Start(LevelBuilder(8, 8)
              .Arrow({{1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}})
              .Twin({{1, 4}, {0, 4}}, {{1, 5}, {0, 5}})
              .Arrow({{5, 6}, {5, 5}}));
    Play(0);
    EXPECT_EQ(ArrowIds(), (Ids{1, 3}));

    TapCell(0, 4);
    EXPECT_FALSE(Arrows().TryExitingArrow(2, false)) << "the other body of a moving arrow";
    Settle();
    EXPECT_EQ(ArrowIds(), (Ids{1, 3}));
    // The twin's bump costs one star, not one for each body.
    EXPECT_EQ(StarsLeft(), 2);
}

TEST_F(BoardRules, ASloppyTapPrefersTheArrowThatCanLeaveAndAFarOneCostsNothing) {
    Start(LevelBuilder(6, 6).Arrow({{1, 1}, {0, 1}}).Arrow({{1, 2}, {0, 2}}).Arrow({{4, 0}, {4, 1}}));
    // The tap is 0.4 from arrow 0 and 0.6 from arrow 1. Arrow 0 is nearer but blocked at (4, 1),
    // so arrow 1 takes the tap.
    TapCell(0, 1.4f);
    Settle();
    EXPECT_EQ(ArrowIds(), (Ids{0, 2}));

    // Arrow 0 is now 0.9 away and blocked, which costs nothing; the last tap, 0.4 away, is
    // charged.
    TapCell(0, 1.9f);
    Settle();
    EXPECT_EQ(StarsLeft(), 3);

    TapCell(0, 1.4f);
    Settle();
    EXPECT_EQ(StarsLeft(), 2);
}

TEST_F(BoardRules, WithoutSmartTouchTheNearestArrowTakesTheTap) {
    Start(LevelBuilder(6, 6).Arrow({{1, 1}, {0, 1}}).Arrow({{1, 2}, {0, 2}}).Arrow({{4, 0}, {4, 1}}));
    Configs::GameConfigs().GridConfigs().SmartTouchEnabled = false;
    // The same tap as in the test above now goes to arrow 0 at 0.4, blocked or not, and bumps it.
    TapCell(0, 1.4f);
    Settle();
    EXPECT_EQ(StarsLeft(), 2);
}

TEST_F(BoardRules, ABombFailsTheLevelWithoutCostingStarsAndAutoExitsWaitForTheRevive) {
    Start(LevelBuilder(6, 6).Bomb({{1, 1}, {0, 1}}, 1).Arrow({{4, 2}, {4, 1}}));
    // This bump marks the bomb and takes the one star lost here; it is the exit of arrow 1 that
    // sets off the blast.
    Play(0);
    Play(1);
    WaitUntil(IsReviveOffered);
    // Past the moment at which the bomb, free now, would set off by itself.
    Wait(Configs::GameConfigs().ArrowConfigs().AutoExitDelay);
    Step();
    Settle();
    EXPECT_EQ(ArrowIds(), Ids{0}) << "the marked bomb is free, but must not win the lost level";
    EXPECT_EQ(LevelsWon(), 0);

    AcceptRevive();
    EXPECT_EQ(StarsLeft(), 2);
    // Nothing is tapped here: the marked bomb leaves by itself once the revive is accepted, which
    // empties the board.
    WaitUntil([] { return LevelsWon() == 1; });
}

TEST_F(BoardRules, LeavingALevelEndsItsBlockersAndItsPendingWork) {
    Start(Fence());
    Play(0);
    Play(1);
    Play(2);
    ASSERT_EQ(Blockers(), (Tags{"ArrowWrongMove", "LevelFailed"}));
    Systems().GameSystem().LoadHomeView(LoadHomeContextType::HomeClicked);
    EXPECT_EQ(Blockers(), Tags{});

    Systems().GameSystem().LoadGame();
    // Past the moment at which the left level's revive would have been offered.
    Wait(QuivarnController::ReviveOfferDelaySeconds);
    EXPECT_FALSE(IsReviveOffered());
    Play(4);
    EXPECT_EQ(ArrowIds(), (Ids{0, 1, 2, 3}));
}

TEST_F(BoardRules, ARestartInMidBlastStartsClean) {
    Start(LevelBuilder(6, 6).Bomb({{1, 1}, {0, 1}}, 1).Arrow({{4, 2}, {4, 1}}));
    // Tapped rather than played, so that the restart falls inside the blast.
    TapCell(4, 1);
    ASSERT_EQ(Blockers(), Tags{"BombBlast"});
    Systems().GameSystem().RestartGame();
    WaitUntil([] { return Blockers().empty(); });
    // Past the moment at which the blast that was cut short would have failed the level.
    Wait(SharedConfig<BombPropConfig>("BombProp").ExplosionCompleteTime);
    EXPECT_EQ(Blockers(), Tags{});
    EXPECT_FALSE(Puzzle().IsLevelFailed());
    EXPECT_EQ(ArrowIds(), (Ids{0, 1}));
}

TEST_F(BoardRules, ARestartWhileTheArrowsGrowGrowsTheNewBoardWhole) {
    // A twin's two bodies spawn under two ids. The board is restarted, then twice at once in mid-growth, so that the
    // second of those takes away a board that has not grown a step.
    Start(LevelBuilder(6, 6).Twin({{1, 1}, {0, 1}}, {{1, 2}, {0, 2}}).Arrow({{4, 4}, {4, 3}, {3, 3}, {3, 2}}));
    for (const int restarts : {1, 2}) {
        for (int restart = 0; restart < restarts; ++restart) {
            Systems().GameSystem().RestartGame();
        }
        WaitUntil([] { return Arrows().IsSpawning(); });
        Step(2);
    }
    WaitUntil([] { return !Arrows().IsSpawning() && Blockers().empty(); });
    EXPECT_EQ(ArrowIds(), (Ids{0, 2}));
    for (const auto& [id, arrow] : Arrows().Arrows()) {
        for (const Ref<Arrow>& body : arrow->Bodies()) {
            EXPECT_EQ(body->State(), ArrowState::Normal) << id;
            // A head back at its original position shows that the body has grown to its full
            // length.
            EXPECT_EQ(body->GetHeadPosition(), body->HeadOriginalPosition()) << id;
        }
    }
}

TEST_F(BoardRules, NoTapIsTakenWhileABlockerIsHeld) {
    Start(Fence());
    UIBlockerHandler::AddTag(UIBlockerTag::StreakCarrier);
    // Tags are held once, not counted: after two adds, the single removal below lifts the block.
    // Removing the other tag in between must not.
    UIBlockerHandler::AddTag(UIBlockerTag::StreakCarrier);
    UIBlockerHandler::AddTag(UIBlockerTag::BoosterTutorial);
    UIBlockerHandler::RemoveTag(UIBlockerTag::BoosterTutorial);
    TapCell(4, 3);
    EXPECT_FALSE(Arrows().IsAnyArrowMoving());

    UIBlockerHandler::RemoveTag(UIBlockerTag::StreakCarrier);
    TapCell(4, 3);
    EXPECT_TRUE(Arrows().IsAnyArrowMoving());
}

TEST_F(BoardRules, AnEmptyLevelBlocksNothing) {
    Game.ExpectError("there is no arrow to play");
    Start(LevelBuilder(4, 4));
    EXPECT_EQ(Blockers(), Tags{});
    EXPECT_EQ(LevelsWon(), 0);
}

TEST_F(BoardRules, FreedCellsTakeANewThemeTwoHundredAFrame) {
    // The board has 16 times 14, or 224 cells, 24 more than one frame's share of 200, so tile 223
    // changes later than tile 0.
    LevelBuilder level(16, 14);
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 16; column += 2) {
            level.Arrow({{column + 1, row}, {column, row}});
        }
    }
    Start(level);
    const Color light = Grid().GetTile(0)->GetColor();
    Systems().ThemeSystem().ApplyTheme(ThemeType::Dark);
    const Color dark = Grid().GetTile(0)->GetColor();
    EXPECT_NE(dark, light);
    EXPECT_EQ(Grid().GetTile(223)->GetColor(), light);
    Step(2);
    EXPECT_EQ(Grid().GetTile(223)->GetColor(), dark);
}
