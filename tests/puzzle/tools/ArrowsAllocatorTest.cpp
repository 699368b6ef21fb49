/*
 * Checks that the allocator fills a board with arrows that do not overlap, and that it logs the
 * cells it could not use.
 */
#include "puzzle/tools/ArrowsAllocator.h"
#include "puzzle/board/ArrowUtility.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace puzzle;

namespace {

TEST(ArrowsAllocator, LaysSeparateArrowsOnUsableCellsHeadedByTheirTails) {
    const LogCapture quiet;
    // Only the first 100 of the 144 cells are usable, which is why an index of 100 or more fails
    // below.
    QuivanIndicesData board{12, 12, std::vector<int>(100)};
    std::iota(board.AllIndices.begin(), board.AllIndices.end(), 0);
    // A fixed seed gives the same layout on each run.
    Random rng(3);
    const auto arrows = ArrowsAllocator::AllocateArrows(board, 1, 8, rng);
    ASSERT_GT(arrows.size(), 5u);

    std::set<int> taken;
    for (const ArrowLevelData& arrow : arrows) {
        const std::vector<int>& cells = arrow.Indices;
        ASSERT_TRUE(cells.size() >= 3 && cells.size() <= 8);
        // Direction is the step from the last cell to the one before it, so in a bent arrow it
        // need not match the front end.
        EXPECT_EQ(board.IdxToCoord(cells.back()) + ArrowUtility::GetStepDelta(arrow.Direction),
                  board.IdxToCoord(cells[cells.size() - 2]));
        for (const int cell : cells) {
            EXPECT_TRUE(cell < 100 && taken.insert(cell).second);
        }
    }
    EXPECT_THROW(ArrowsAllocator::AllocateArrows(board, 5, 3), ArgumentError);
}

TEST(ArrowsAllocator, WarnsOfCellsThatHoldNoArrow) {
    const LogCapture logged;
    EXPECT_TRUE(ArrowsAllocator::AllocateArrows({2, 2, {0, 1, 3}}, 3, 5).empty());
    EXPECT_TRUE(logged.Has("(cannot form min length arrow): (0,0), (1,0), (1,1)"));
}

} // namespace
