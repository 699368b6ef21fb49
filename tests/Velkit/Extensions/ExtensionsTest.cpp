/*
 * Checks the list, vector and tween helpers with small inputs whose results can be worked out by
 * hand, and pins down edge cases such as empty input, ties and a target whose tweens are killed.
 */
#include "Velkit/Extensions/ListExtensions.h"
#include "Velkit/Extensions/TweenExt.h"
#include "Velkit/Extensions/VectorExtensions.h"
#include "support/EngineTest.h"

namespace velkit {
namespace {

using ExtensionsTest = EngineTest;

TEST_F(ExtensionsTest, IndicesClampAndWrap) {
    const std::vector numbers{1, 2, 3};
    EXPECT_EQ(ArrayExtensions::GetAtIndexClamped(numbers, -5), 1);
    EXPECT_EQ(ArrayExtensions::GetAtIndexClamped(numbers, 100), 3);
    // 4 wraps to 4 % 3 = 1, the second number. An empty list gives a default value, and a negative
    // index throws instead of wrapping.
    EXPECT_EQ(ArrayExtensions::GetAtIndexWrapped(numbers, 4), 2);
    EXPECT_EQ(ArrayExtensions::GetAtIndexWrapped(std::vector<int>(), 4), 0);
    EXPECT_THROW(ArrayExtensions::GetAtIndexWrapped(numbers, -1), std::out_of_range);
}

TEST_F(ExtensionsTest, ShufflesReachEveryOrderAndTheListsIsFair) {
    std::map<std::vector<int>, int> lists;
    std::map<std::vector<int>, int> arrays;
    for (int round = 0; round < 12000; ++round) {
        std::vector list{1, 2, 3};
        ListExtensions::Shuffle(list);
        ++lists[list];
        ++arrays[ArrayExtensions::Shuffle(list = {1, 2, 3})];
    }
    EXPECT_EQ(arrays.size(), 6u);
    for (const auto& [order, count] : lists) {
        // 12000 rounds over 6 orders make 2000 each, with a standard deviation of about 41. An
        // order that did not occur is not visited here, but it would push the others to about
        // 2400.
        EXPECT_NEAR(count, 2000, 140);
    }
}

TEST_F(ExtensionsTest, MeasuresSetsOfPoints) {
    const Vec3 points[] = {{-3, 0, 1}, {0, 4, 1}, {0, 2, 1}};
    EXPECT_EQ(Vector3Extensions::GetBounds(points).Center, Vec3(-1.5f, 2, 1));
    EXPECT_EQ(Vector3Extensions::GetBounds(points).Extents, Vec3(1.5f, 2, 0));
    EXPECT_EQ(Vector3Extensions::GetCenter(points), Vec3(-1, 2, 1));
    EXPECT_EQ(Vector3Extensions::GetCenter({}), Vec3(0));
    EXPECT_EQ(Vector3Extensions::GetTotalLength(points), 7);
    EXPECT_EQ(Vector3Extensions::Max(points[0]), 3);
    const Vec2 flat[] = {{5, 5}, {1, 0}, {-1, 0}};
    // Points 1 and 2 are equally near, and the first wins.
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint(flat, {0, 0}), 1);
    EXPECT_EQ(Vector2Extensions::GetIndexOfClosestPoint({}, {0, 0}), 0);
}

TEST_F(ExtensionsTest, ValueTweensReportEveryUpdateAndStopWithTheirTarget) {
    std::vector<int> seen;
    bool invoked = false;
    TweenExt::DOInt(Owner, 0, 1, 10, [&](int value) { seen.push_back(value); });
    TweenExt::DOInvoke(Owner, 0, [&] { invoked = true; });
    TweenExt::DOVector3(Owner, Vec3(0), Vec3(1), 1, nullptr);
    EXPECT_FALSE(invoked);
    Step(3);
    tween::Kill(Owner);
    Step(3);
    EXPECT_TRUE(invoked);
    // The value is still 0 this early in the tween, yet each of the first three steps reports it;
    // the steps after the kill add nothing.
    EXPECT_EQ(seen, (std::vector{0, 0, 0}));
}

TEST_F(ExtensionsTest, AFloatTweenWithoutATargetCleansUpAfterItself) {
    float value = 0;
    // The helper node has to go even though the caller sets an OnComplete of its own.
    TweenExt::DOFloat(0, 3, 0.1f, [&](float now) { value = now; }).OnComplete([] {});
    EXPECT_NE(Node::Root().Find("Float Tween"), nullptr);
    Until([] { return Node::Root().Find("Float Tween") == nullptr; }, "the tween to end");
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Node::Root().Find("Float Tween"), nullptr);
}

} // namespace
} // namespace velkit
