#include "engine/render/Frame.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

TEST(FrameListTest, ARunWrittenInPlaceIsKeptAsTheListGrowsIsCopiedAndIsWrittenOverOnceCleared) {
    FrameList<uint32_t> list;
    std::vector<uint32_t> written;
    // Runs of one to forty, which move the list to a larger room several times.
    for (size_t run = 1; run <= 40; ++run) {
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
    list.Grow(written.size() - 1);
    EXPECT_EQ(list.data(), room);
    EXPECT_EQ(list.size(), written.size());
    EXPECT_EQ(list.at(0), 7u);
    EXPECT_EQ(copy.size(), written.size());
}

} // namespace
