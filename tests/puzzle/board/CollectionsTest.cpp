/*
 * Checks the random pickers, the list helpers and an iterator that keeps up with a list growing
 * under it.
 */
#include "puzzle/board/Collections.h"

#include "support/EngineTest.h"

#include <set>

using namespace puzzle::collections;

using PuzzleCollections = EngineTest;

TEST_F(PuzzleCollections, RandomItemsAreDistinctAndReachEveryItem) {
    const std::vector items{1, 2, 3, 4};
    std::set<int> firsts;
    // With even draws, the chance that a given item never comes first in 60 is (3/4)^60, about 3
    // in 100 million, so the test does not fail by bad luck.
    for (int draw = 0; draw < 60; ++draw) {
        const std::vector<int> pair = GetRandomItems(items, 2);
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_NE(pair[0], pair[1]);
        firsts.insert(pair[0]);
    }
    EXPECT_EQ(firsts.size(), items.size());
    EXPECT_TRUE(GetRandomItems(items, 0).empty());
    EXPECT_THROW(GetRandomItems(items, 5), engine::ArgumentError);
    EXPECT_THROW(GetRandomItems(items, -1), engine::ArgumentError);
}

TEST_F(PuzzleCollections, RandomPicksKeepToWhatMatches) {
    const std::vector items{2, 3, 4, 5};
    std::set<int> indices;
    std::set<int> keys;
    for (int draw = 0; draw < 40; ++draw) {
        indices.insert(GetRandomIndexOfOfType(items, [](int item) { return item % 2 == 1; }));
        keys.insert(GetRandomKey(std::map<int, char>{{7, 'a'}, {9, 'b'}}));
    }
    // These are positions, not values: the odd items 3 and 5 sit at 1 and 3.
    EXPECT_EQ(indices, (std::set{1, 3}));
    EXPECT_EQ(keys, (std::set{7, 9}));
    EXPECT_EQ(GetRandomIndexOfOfType(items, [](int item) { return item > 9; }), -1);
    EXPECT_EQ(GetRandomKey(std::map<int, char>{}), 0);
}

TEST_F(PuzzleCollections, TheFastIteratorFollowsAGrowingList) {
    std::vector items = Concat<int>({1}, {2});
    std::vector<int> seen;
    // The push_back below may move the vector's storage, which would leave the iterators of a
    // plain range loop dangling.
    for (const int item : FastIterator(items)) {
        seen.push_back(item);
        if (item == 1) {
            items.push_back(3);
        }
    }
    Reverse(seen);
    EXPECT_EQ(seen, (std::vector{3, 2, 1}));
    EXPECT_EQ(FirstOrDefault(seen), 3);
    EXPECT_EQ(FirstOrDefault(std::vector<int>{}), 0);
}
