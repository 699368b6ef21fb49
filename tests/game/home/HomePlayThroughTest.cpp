#include "support/HomeTest.h"
#include "support/LevelBuilder.h"

namespace velkit {
namespace {

using HomePlayThroughTest = HomeTest;

TEST_F(HomePlayThroughTest, TapsAloneLeadThroughAShutGateAndOnIntoTheNextZone) {
    KeepsEndScreens = true;
    UseBoard(1, LevelBuilder(4, 4).Arrow({{2, 1}, {1, 1}}));
    ArriveWith({2, 2, 2, 2, 2, 2, 2, 2, 1});

    // Level 10 leaves the player two stars short, which level 9 then gives.
    Game.Play(1);
    Game.ReachBoard();
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 8);
    EXPECT_EQ(Game.Get("CurrentGateId"), Json(0));

    Game.Solve();
    Game.ReachBoard();
    EXPECT_EQ(Levels().LastLevelInfo().LevelId, 10);
    EXPECT_EQ(Game.Get("CurrentGateId"), Json(1));
}

} // namespace
} // namespace velkit
