/*
 * Checks that FrameList keeps its contents and its room right while it grows, is cleared, copied,
 * assigned and moved.
 */
#include "engine/render/Frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

TEST(FrameListTest, ARunWrittenInPlaceIsKeptAsTheListGrowsIsCopiedAndIsWrittenOverOnceCleared) {
    FrameList<uint32_t> list;
    std::vector<uint32_t> written;
    // Runs of one to forty, which move the list to a larger room several times.
    for (size_t run = 1; run <= 40; ++run) {
        // The pointer is fetched anew for each run, since growing may move the elements. The runs
        // add up to 820 values, each equal to its own index, so a misplaced one shows.
        uint32_t* first = list.Grow(run);
        for (size_t i = 0; i < run; ++i) {
            first[i] = static_cast<uint32_t>(written.size());
            written.push_back(first[i]);
        }
    }
    EXPECT_TRUE(std::ranges::equal(list, written));
    const FrameList<uint32_t> copy = list;
    EXPECT_EQ(copy, list);
    EXPECT_THROW(static_cast<void>(list.at(written.size())), std::out_of_range);

    const uint32_t* room = list.data();
    list.clear();
    EXPECT_TRUE(list.empty());
    list.push_back(7);
    // One pushed and 819 grown make 820 again, which fitted before, so the storage must not move.
    list.Grow(written.size() - 1);
    EXPECT_EQ(list.data(), room);
    EXPECT_EQ(list.size(), written.size());
    EXPECT_EQ(list.at(0), 7u);
    EXPECT_EQ(copy.size(), written.size());
}

TEST(FrameListTest, ACopiedAssignedOrMovedListGrowsOnFromWhatItHolds) {
    FrameList<uint32_t> list;
    list.Grow(100);
    std::ranges::fill(list, 5);
    FrameList<uint32_t> assigned;
    // Starts larger than what it is assigned, so the old 1000 elements must give way to 100.
    assigned.Grow(1000);
    assigned = list;
    FrameList<uint32_t> copy = list;
    FrameList<uint32_t> moved = std::move(copy);
    FrameList<uint32_t> movedAssigned;
    movedAssigned = std::move(assigned);
    // Each has only the room it holds, or none, and must take more as it grows.
    for (FrameList<uint32_t>* grown : {&list, &copy, &moved, &movedAssigned}) {
        // Read before Grow changes it. The fives must still number this many afterwards, which
        // also suits the moved-from copy if it holds none.
        const size_t held = grown->size();
        std::ranges::fill_n(grown->Grow(300), 300, 7);
        EXPECT_EQ(grown->size(), held + 300);
        EXPECT_EQ(std::ranges::count(*grown, 5), held);
        EXPECT_EQ(std::ranges::count(*grown, 7), 300);
    }
}

} // namespace
