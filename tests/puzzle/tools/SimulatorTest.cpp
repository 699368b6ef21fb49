#include "puzzle/tools/SimulatorController.h"
#include "support/LevelBuilder.h"

#include <gtest/gtest.h>

using namespace puzzle;

namespace {

class SimulatorTest : public testing::Test {
protected:
    using Ids = std::vector<int>;

    bool IsSolvable(const QuivarnLevelData& level) {
        Simulator.SetLevelData(level);
        return Simulator.IsLevelSolvable();
    }

    const MovesTreeMap& Map(const QuivarnLevelData& level) {
        Simulator.SetLevelData(level);
        Simulator.StartMapping();
        return Data.MovesTreeMaps.back();
    }

    LevelDifficultyData Data;
    SimulatorController Simulator{Data};
};

TEST_F(SimulatorTest, SolvesOnItsSimplerBoardAndMapsOnlyWhatItSolves) {
    EXPECT_TRUE(IsSolvable(LevelBuilder(4, 4)));
    EXPECT_TRUE(IsSolvable(LevelBuilder(6, 2).Twin({{1, 0}, {0, 0}}, {{1, 1}, {0, 1}}).Arrow({{3, 1}, {4, 1}})));
    EXPECT_FALSE(IsSolvable(LevelBuilder(4, 4).Arrow({{1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}})));
    EXPECT_FALSE(IsSolvable(LevelBuilder(5, 1).Arrow({{1, 0}, {0, 0}}).Arrow({{3, 0}, {4, 0}})));
    EXPECT_THROW(Simulator.StartMapping(), InvalidOperationError);
    EXPECT_TRUE(Data.MovesTreeMaps.empty());
}

TEST_F(SimulatorTest, MapsWhoWaitsForWhomAndScoresTheBestPlay) {
    // 0 waits for 1, which waits for 2; 3 is on its own.
    QuivarnLevelData level = LevelBuilder(6, 6)
                                 .Arrow({{1, 0}, {0, 0}})
                                 .Arrow({{2, 1}, {2, 0}})
                                 .Arrow({{3, 3}, {2, 3}})
                                 .Arrow({{5, 5}, {4, 5}});
    level.LevelId = 7;
    const MovesTreeMap& map = Map(level);
    EXPECT_EQ(map.LevelID, 7);
    EXPECT_EQ(map.GetNode(0)->ToString(), "[Node 0] Level=3, Parents=[1], MinRequiredMoves = [3]");
    EXPECT_EQ(map.GetNode(0)->RequiredArrows, (Ids{1, 2}));
    EXPECT_EQ(map.GetNode(2)->StateArray, Ids{1});
    EXPECT_EQ(map.GetNode(9), nullptr);
    EXPECT_EQ(Simulator.PopulateGrandChildren()[2], (Ids{1, 0}));
    // The chain goes first: (2/4 + 2/3 + 2/2 + 1/1) / 4.
    EXPECT_EQ(Simulator.GetDifficultyScore(), 21);

    Map(LevelBuilder(2, 2).Arrow({{1, 0}, {0, 0}}).Arrow({{1, 1}, {0, 1}}));
    EXPECT_EQ(Simulator.GetDifficultyScore(), 0);
    EXPECT_EQ(Data.MovesTreeMaps.size(), 2u);
}

TEST_F(SimulatorTest, LooksAheadAlongAChainToItsEnd) {
    // A chain of 100 arrows, each waiting for the next, beside a key that holds 160 arrows back. Looking along the
    // whole chain, the best play walks down it until what is left of it weighs less than the key. A look-ahead cut
    // short of the chain's end lets the key go first, and finds the level easier (11).
    constexpr int ChainSteps = 50;
    constexpr int Held = 160;
    constexpr int FanColumn = 2 * ChainSteps + 2;
    LevelBuilder level(FanColumn + Held, 2 * ChainSteps);
    for (int step = 0; step < ChainSteps; ++step) {
        const int corner = 2 * step;
        level.Arrow({{corner + 1, corner}, {corner, corner}}).Arrow({{corner + 2, corner + 1}, {corner + 2, corner}});
    }
    LevelBuilder::Cells key;
    for (int column = FanColumn + Held - 1; column >= FanColumn; --column) {
        level.Arrow({{column, 1}, {column, 0}});
        key.push_back({column, 2});
    }
    Map(level.Arrow(key));
    EXPECT_EQ(Simulator.GetDifficultyScore(), 18);
}

} // namespace
