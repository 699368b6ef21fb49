#include "engine/render/Stroke.h"

#include "engine/core/Errors.h"
#include "engine/render/VouchedPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace engine;

namespace {

constexpr float PixelsPerUnit = 17;

/// A winding path of unit cells whose bends are rounded in steps of about a pixel, as the arrows' bodies are.
std::vector<Vec3> WindingPath() {
    const Vec3 cells[] = {{1, 0, 2}, {0, 0, 2}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}};
    constexpr float Radius = 0.24f;
    constexpr int Steps = 6;
    std::vector<Vec3> path{cells[0]};
    for (size_t i = 1; i + 1 < std::size(cells); ++i) {
        const Vec3 in = glm::normalize(cells[i] - cells[i - 1]);
        const Vec3 out = glm::normalize(cells[i + 1] - cells[i]);
        const Vec3 from = cells[i] - in * Radius;
        const Vec3 to = cells[i] + out * Radius;
        for (int step = 0; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            path.push_back(glm::mix(glm::mix(from, cells[i], t), glm::mix(cells[i], to, t), t));
        }
    }
    path.push_back(cells[std::size(cells) - 1]);
    return path;
}

/// The path as far as this length, its end cut between two points.
std::vector<Vec3> GrownTo(const std::vector<Vec3>& path, float length) {
    std::vector<Vec3> grown{path.front()};
    for (size_t i = 1; i < path.size() && length > 0; ++i) {
        const float side = glm::distance(path[i - 1], path[i]);
        grown.push_back(glm::mix(path[i - 1], path[i], std::min(length / side, 1.0f)));
        length -= side;
    }
    return grown;
}

Viewpoint BoardView() {
    // Looking down at the board, x to the right and z up the screen.
    return {.Right = {1, 0, 0}, .Up = {0, 0, 1}, .Forward = {0, -1, 0}, .PixelsPerUnit = PixelsPerUnit};
}

std::vector<uint32_t> IndicesOf(const Stroke& stroke) {
    return stroke.WithIndices([](auto indices) { return std::vector<uint32_t>(indices.begin(), indices.end()); });
}

testing::AssertionResult AreAlike(const Stroke& built, const Stroke& fresh) {
    if (IndicesOf(built) != IndicesOf(fresh)) {
        return testing::AssertionFailure() << "the triangles differ";
    }
    if (built.Corners().size() != fresh.Corners().size()) {
        return testing::AssertionFailure() << built.Corners().size() << " corners, not " << fresh.Corners().size();
    }
    for (size_t i = 0; i < built.Corners().size(); ++i) {
        const Stroke::Corner& a = built.Corners()[i];
        const Stroke::Corner& b = fresh.Corners()[i];
        if (a.Position != b.Position || a.Offset != b.Offset || a.HalfWidth != b.HalfWidth ||
            built.AlongOf(i) != fresh.AlongOf(i)) {
            return testing::AssertionFailure() << "corner " << i << " differs";
        }
    }
    return testing::AssertionSuccess();
}

/// How many of the points lead bit for bit as they were, as a stroke's caller tells it.
size_t LeadingAsBefore(std::span<const Vec3> points, std::span<const Vec3> before) {
    const auto isSame = [](const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; };
    return static_cast<size_t>(std::ranges::mismatch(points, before, isSame).in1 - points.begin());
}

struct Build {
    const char* What;
    std::vector<Vec3> Points;
    StrokeStyle Style;
    Viewpoint View = BoardView();
    float Zoom = PixelsPerUnit;
};

TEST(StrokeTest, AStrokeBuiltAgainIsTheOneBuiltAfresh) {
    const std::vector<Vec3> path = WindingPath();
    const Gradient fade = Gradient::FadeOut(0.5f);
    // Mixing the ends of this width strays from it more often than not.
    const StrokeStyle plain{.StartWidth = 0.7f, .EndWidth = 0.7f};
    std::vector<Build> builds;
    // Zoomed out, the rounded bends' steps are under a pixel, and only some of their points are kept.
    for (const float zoom : {PixelsPerUnit, PixelsPerUnit / 2}) {
        for (float length = 0.05f; length < 5.2f; length += 0.17f) {
            builds.push_back({"growing", GrownTo(path, length), plain, BoardView(), zoom});
        }
    }
    // A point by point, so that an old end, always kept, may come to lie within the fine run of a bend.
    for (size_t count = 2; count <= path.size(); ++count) {
        builds.push_back({"lengthened", {path.begin(), path.begin() + count}, plain, BoardView(), PixelsPerUnit / 2});
    }
    // Past a square bend the tip's side is at first too short for the inner sides to meet there, then long enough.
    for (float length = 0.02f; length < 1; length += 0.05f) {
        builds.push_back({"round a square bend", {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, length}}, plain});
    }
    std::vector<Vec3> bent = path;
    bent[3].x += 0.1f;
    Viewpoint turned = BoardView();
    turned.Right = glm::normalize(Vec3(1, 0, 0.2f));
    turned.Up = glm::normalize(Vec3(-0.2f, 0, 1));
    const std::vector<Build> others = {
        {"grown whole", path, plain},
        {"again", path, plain},
        {"shortened", GrownTo(path, 2.5f), plain},
        {"bent near its start", bent, plain},
        {"with square ends", bent, {.StartWidth = 0.7f, .EndWidth = 0.7f, .RoundCaps = false}},
        {"wider", bent, {.StartWidth = 0.5f, .EndWidth = 0.5f}},
        {"tapering", path, {.StartWidth = 0.5f, .EndWidth = 0.1f}},
        {"tapering, grown", GrownTo(path, 3), {.StartWidth = 0.5f, .EndWidth = 0.1f}},
        {"fading", GrownTo(path, 3.2f), {.StartWidth = 0.7f, .EndWidth = 0.7f, .Colors = &fade}},
        {"fading, grown", GrownTo(path, 3.4f), {.StartWidth = 0.7f, .EndWidth = 0.7f, .Colors = &fade}},
        {"plain again", GrownTo(path, 3.6f), plain},
        {"seen turned", GrownTo(path, 3.8f), plain, turned},
        {"zoomed in", GrownTo(path, 4), plain, BoardView(), 2 * PixelsPerUnit},
        {"one point", {path.front()}, plain},
        {"from one point", GrownTo(path, 1), plain},
        {"two points", {path[0], path[1]}, plain},
        {"swung about its start", {path[0], path[1] + Vec3(0, 0, 0.3f)}, plain},
    };
    builds.insert(builds.end(), others.begin(), others.end());

    Stroke built;
    std::span<const Vec3> before;
    for (const Build& build : builds) {
        built.Build(build.Points, build.Style, build.View, build.Zoom, LeadingAsBefore(build.Points, before));
        before = build.Points;
        Stroke fresh;
        fresh.Build(build.Points, build.Style, build.View, build.Zoom);
        EXPECT_TRUE(AreAlike(built, fresh)) << build.What << ", " << build.Points.size() << " points";
    }
}

TEST(StrokeTest, PointsPastTheLastBuildsEndAreTracedHoweverManyTheCallerCountsAsBefore) {
    const std::vector<Vec3> path = WindingPath();
    const StrokeStyle plain{.StartWidth = 0.7f, .EndWidth = 0.7f};
    Stroke built;
    built.Build(std::span(path).first(10), plain, BoardView(), PixelsPerUnit);
    built.Build(path, plain, BoardView(), PixelsPerUnit, path.size());
    Stroke fresh;
    fresh.Build(path, plain, BoardView(), PixelsPerUnit);
    EXPECT_TRUE(AreAlike(built, fresh));
}

TEST(StrokeTest, ACountThatTakesInAChangedPointFailsWhereCountsAreChecked) {
    if constexpr (!ChecksVouchedPoints) {
        GTEST_SKIP() << "this build trusts the count";
    }
    const std::vector<Vec3> path = WindingPath();
    std::vector<Vec3> bent = path;
    bent[7].x += 0.1f;
    const StrokeStyle plain{.StartWidth = 0.7f, .EndWidth = 0.7f};
    // The count is of the points as the last build had them, so a true one depends on what came before.
    const struct {
        const char* What;
        std::span<const Vec3> Before;
        std::span<const Vec3> Points;
        size_t Count;
        bool IsTrue;
    } builds[] = {
        {"all, one moved", path, bent, path.size(), false},
        {"up to the moved one", path, bent, 7, true},
        {"one past it", path, bent, 8, false},
        {"past the last build's end", std::span(path).first(5), path, path.size(), true},
        {"none", path, bent, 0, true},
    };
    for (const auto& build : builds) {
        Stroke stroke;
        stroke.Build(build.Before, plain, BoardView(), PixelsPerUnit);
        if (build.IsTrue) {
            EXPECT_NO_THROW(stroke.Build(build.Points, plain, BoardView(), PixelsPerUnit, build.Count)) << build.What;
        } else {
            EXPECT_THROW(stroke.Build(build.Points, plain, BoardView(), PixelsPerUnit, build.Count), ArgumentError)
                << build.What;
        }
    }
}

TEST(StrokeTest, ALineOfMoreCornersThanSixteenBitsCanNameHasEachOfThemInItsTriangles) {
    // Square bends, each a round join of many corners.
    std::vector<Vec3> zigzag;
    for (int i = 0; i < 9000; ++i) {
        zigzag.push_back({static_cast<float>((i + 1) / 2), 0, static_cast<float>(i / 2)});
    }
    const StrokeStyle plain{.StartWidth = 0.7f, .EndWidth = 0.7f};
    const auto expectEachCornerNamed = [](const Stroke& stroke) {
        std::vector<uint32_t> named = IndicesOf(stroke);
        std::ranges::sort(named);
        named.erase(std::unique(named.begin(), named.end()), named.end());
        EXPECT_EQ(named.size(), stroke.Corners().size());
        EXPECT_EQ(named.back() + 1, stroke.Corners().size());
    };
    Stroke stroke;
    stroke.Build(std::span(zigzag).first(8000), plain, BoardView(), PixelsPerUnit);
    ASSERT_GT(stroke.Corners().size(), 70000U);
    expectEachCornerNamed(stroke);

    // Carried on, and then cut back to a line whose corners few bits can name.
    for (const size_t count : {zigzag.size(), size_t{100}}) {
        stroke.Build(std::span(zigzag).first(count), plain, BoardView(), PixelsPerUnit, count);
        Stroke fresh;
        fresh.Build(std::span(zigzag).first(count), plain, BoardView(), PixelsPerUnit);
        EXPECT_TRUE(AreAlike(stroke, fresh)) << count << " points";
        expectEachCornerNamed(stroke);
    }
}

TEST(StrokeTest, EachCornerLiesAsFarAlongTheLineAsItsJoint) {
    // Square ends, so that each end has only its rung. The middle point is a round join, with corners of its own.
    const std::vector<Vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 6}};
    const Gradient fade = Gradient::FadeOut(0.5f);
    for (const Gradient* colors : {static_cast<const Gradient*>(nullptr), &fade}) {
        Stroke stroke;
        stroke.Build(points, {.StartWidth = 1, .EndWidth = 1, .RoundCaps = false, .Colors = colors}, BoardView(),
                     PixelsPerUnit);
        std::vector<float> alongs;
        for (size_t i = 0; i < stroke.Corners().size(); ++i) {
            alongs.push_back(stroke.AlongOf(i));
        }
        ASSERT_GT(alongs.size(), 5U);
        EXPECT_EQ(alongs.front(), 0);
        EXPECT_EQ(alongs[1], 0);
        EXPECT_EQ(alongs.back(), 1);
        EXPECT_EQ(alongs[alongs.size() - 2], 1);
        // The fade's stop splits the second side at its middle, 0.5 along the line.
        const std::vector<float> expected =
            colors ? std::vector<float>{0, 0.4f, 0.5f, 1} : std::vector<float>{0, 0.4f, 1};
        std::vector<float> seen = alongs;
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        EXPECT_EQ(seen, expected) << (colors ? "graded" : "plain");
    }
}

} // namespace
