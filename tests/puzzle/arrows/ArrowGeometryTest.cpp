#include "puzzle/arrows/body/ArrowGeometry.h"

#include "engine/render/Mesh.h"
#include "engine/render/Simplify.h"
#include "puzzle/arrows/props/ArrowPropPlacement.h"
#include "puzzle/render/arrows/LineSimplifier.h"
#include "puzzle/render/arrows/MeshSimplifier.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <span>

namespace puzzle {
namespace {

using Line = std::vector<Vec3>;
using ArrowGeometryTest = EngineTest;

const Line Elbow{{0, 1, 0}, {2, 1, 0}, {2, 1, 2}};

Line Rounded(const Line& points, float radius = 0.2f) {
    Line rounded;
    ArrowGeometry::BuildRoundedRendererPositions(points, {radius, 4, 0.03f}, rounded);
    return rounded;
}

/// Bit for bit, so that a zero of the other sign counts as a difference; lines of no points are alike.
bool IsSameToTheBit(const Line& a, const Line& b) {
    return std::ranges::equal(std::as_bytes(std::span(a)), std::as_bytes(std::span(b)));
}

TEST_F(ArrowGeometryTest, ABendBecomesAnArcWhicheverWayItTurns) {
    for (const float side : {1.0f, -1.0f}) {
        const Line arc = Rounded({{0, 1, 0}, {2, 1, 0}, {2, 1, 2 * side}});
        ASSERT_EQ(arc.size(), 14u);
        for (std::size_t i = 1; i + 1 < arc.size(); ++i) {
            EXPECT_NEAR(glm::distance(arc[i], Vec3(1.8f, 1, 0.2f * side)), 0.2f, 1e-5f);
        }
        EXPECT_NEAR(ArrowGeometry::TotalLength(arc), 3.6f + 0.1f * Pi, 1e-3f);
    }
}

TEST_F(ArrowGeometryTest, StraightsAndReversalsStaySharpAndCloseBendsShareTheirLeg) {
    for (const Line& line : {Line{{0, 1, 0}, {1, 1, 0}, {3, 1, 0}}, Line{{0, 1, 0}, {2, 1, 0}, {1, 1, 0}}}) {
        EXPECT_EQ(Rounded(line), line);
    }
    const Line hairpin = Rounded({{0, 1, 0}, {4, 1, 0}, {4, 1, 1}, {0, 1, 1}}, 0.9f);
    EXPECT_EQ(hairpin[1], Vec3(3.5f, 1, 0));
    EXPECT_EQ(std::ranges::count(hairpin, Vec3(4, 1, 0.5f)), 1);
}

TEST_F(ArrowGeometryTest, ALineRoundedAgainAfterAChangeIsRoundedAsIfAfresh) {
    // A body growing along its cells, then sliding off and turning back on itself; its bends come as close as the
    // radius allows, and the radius changes once.
    const Line cells{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}, {2, 1, 3}, {0, 1, 3}, {0, 1, 2}};
    std::vector<std::pair<Line, float>> frames;
    for (float progress = 0; progress <= 1; progress += 0.05f) {
        Line visible;
        ArrowGeometry::Grow(cells, progress, visible);
        frames.emplace_back(visible, 0.2f);
    }
    // Back and on again, so that the last point kept is in turn a corner and an end.
    for (const float progress : {0.5f, 0.33f, 0.34f, 0.5f}) {
        Line visible;
        ArrowGeometry::Grow(cells, progress, visible);
        frames.emplace_back(visible, 0.2f);
    }
    frames.emplace_back(cells, 0.4f);
    frames.emplace_back(ArrowGeometry::KeepEnd(cells, 5.5f), 0.4f);
    frames.emplace_back(Line(cells.rbegin(), cells.rend()), 0.4f);
    frames.emplace_back(Line{}, 0.4f);
    frames.emplace_back(cells, 0.4f);
    frames.emplace_back(cells, 0.4f);
    // A zero that changes its sign is equal to what it was, yet not the same point.
    Line flipped = cells;
    flipped[0].x = -0.0f;
    frames.emplace_back(flipped, 0.4f);
    // A tip too close to the point before it to give a way moves that point's rounded one onto itself, which the next
    // line, its tip gone on, puts back.
    frames.emplace_back(Line{{0, 1, 0}, {1, 1, 0}, {1.005f, 1, 0}}, 0.4f);
    frames.emplace_back(Line{{0, 1, 0}, {1, 1, 0}, {1.5f, 1, 0}}, 0.4f);

    // The points are written over those given the last time, as a body's simplified line is, and counted as they go.
    // What it counts as leading as before is checked against the line it built the last time.
    ArrowGeometry::RoundedLine line;
    Line given;
    Line before;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [points, radius] = frames[i];
        engine::PointWriter writer(given);
        writer.Write(points);
        const std::size_t same = writer.Finish();
        const Line& built = line.Build(given, same, {radius, 4, 0.03f});
        const Line fresh = Rounded(points, radius);
        ASSERT_EQ(built.size(), fresh.size()) << "frame " << i;
        EXPECT_TRUE(IsSameToTheBit(built, fresh)) << "frame " << i;
        const std::size_t leading = line.LeadingAsBefore();
        ASSERT_LE(leading, std::min(built.size(), before.size())) << "frame " << i;
        const auto first = [&](const Line& whole) {
            return Line(whole.begin(), whole.begin() + std::ptrdiff_t(leading));
        };
        EXPECT_TRUE(IsSameToTheBit(first(built), first(before))) << "frame " << i;
        // A line given again as it was leads as before throughout, but for its last point, left to be compared.
        if (i > 0 && IsSameToTheBit(points, frames[i - 1].first) && radius == frames[i - 1].second && !points.empty()) {
            EXPECT_EQ(leading, built.size() - 1) << "frame " << i;
        }
        before = built;
    }
    // Once cleared, it counts none of the points as before, whatever its caller says.
    line.Clear();
    const Line& built = line.Build(Elbow, Elbow.size(), {0.4f, 4, 0.03f});
    EXPECT_TRUE(IsSameToTheBit(built, Rounded(Elbow, 0.4f)));
}

TEST_F(ArrowGeometryTest, ALineToldThatAChangedPointLeadsAsBeforeFailsWhereCountsAreChecked) {
    if constexpr (!engine::ChecksVouchedPoints) {
        GTEST_SKIP() << "this build trusts the count";
    }
    const ArrowGeometry::CornerRounding rounding{0.2f, 4, 0.03f};
    const Line cells{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}};
    Line moved = cells;
    moved[2].x += 0.5f;
    ArrowGeometry::RoundedLine line;
    line.Build(cells, 0, rounding);
    EXPECT_THROW(line.Build(moved, cells.size(), rounding), ArgumentError);
    EXPECT_THROW(line.Build(moved, 3, rounding), ArgumentError);
    // The line that failed is not taken for the last one, and a true count holds.
    EXPECT_TRUE(IsSameToTheBit(line.Build(moved, 2, rounding), Rounded(moved)));
    // A count past the last line's end counts only the points it had.
    Line longer = moved;
    longer.push_back({2, 1, 3});
    EXPECT_TRUE(IsSameToTheBit(line.Build(longer, longer.size(), rounding), Rounded(longer)));
}

TEST_F(ArrowGeometryTest, ALineGrownFromWhatItWasIsTheOneGrownAfresh) {
    const Line cells{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}, {2, 1, 3}, {0, 1, 3}};
    // Frame by frame, standing still, back by a few cells, and on by several at once.
    Line grown;
    for (const float progress : {0.0f, 0.1f, 0.3f, 0.3f, 0.45f, 0.9f, 0.2f, 0.25f, 0.85f, 1.0f, 0.0f}) {
        ArrowGeometry::Grow(cells, progress, grown);
        Line fresh;
        ArrowGeometry::Grow(cells, progress, fresh);
        EXPECT_EQ(grown, fresh) << "at " << progress;
    }
}

TEST_F(ArrowGeometryTest, SamplesKeepEveryCorner) {
    Line samples;
    ArrowGeometry::Resample(Elbow, 0.75f, samples);
    EXPECT_EQ(samples,
              (Line{{0, 1, 0}, {0.75f, 1, 0}, {1.5f, 1, 0}, {2, 1, 0}, {2, 1, 0.75f}, {2, 1, 1.5f}, {2, 1, 2}}));
    ArrowGeometry::Resample(Elbow, 10, samples);
    EXPECT_EQ(samples, Elbow);
}

TEST_F(ArrowGeometryTest, ALineGrowsFromItsTailAndIsErasedTowardsItsEnd) {
    const std::pair<float, Line> growths[] = {
        {0.75f, {{0, 1, 0}, {2, 1, 0}, {2, 1, 1}}},
        {0.5f, {{0, 1, 0}, {2, 1, 0}, {2, 1, 0}}},
        {0.25f, {{0, 1, 0}, {1, 1, 0}}},
        // Beyond either end the body stops at its cells.
        {-0.25f, {{0, 1, 0}, {0, 1, 0}}},
        {-0.75f, {{0, 1, 0}, {0, 1, 0}}},
        {1.5f, {{0, 1, 0}, {2, 1, 0}, {2, 1, 2}}},
    };
    for (const auto& [progress, expected] : growths) {
        Line grown;
        ArrowGeometry::Grow(Elbow, progress, grown);
        EXPECT_EQ(grown, expected) << "at " << progress;
    }
    EXPECT_EQ(ArrowGeometry::KeepEnd(Elbow, 3), (Line{{1, 1, 0}, {2, 1, 0}, {2, 1, 2}}));
    EXPECT_EQ(ArrowGeometry::KeepEnd(Elbow, 0.5f), (Line{{2, 1, 1.5f}, {2, 1, 2}}));
    EXPECT_EQ(ArrowGeometry::KeepEnd(Elbow, 4), Elbow);
}

TEST_F(ArrowGeometryTest, PropsAreMeasuredFromTheEndTheirModeNames) {
    using enum ArrowPropPositionMode;
    const struct {
        ArrowPropConfig Config;
        Vec3 Position;
        float Yaw;
    } cases[] = {
        {{.PositionMode = Normalized, .NormalizedPosition = 0}, {2, 1, 2}, 0},
        {{.PositionMode = Normalized, .NormalizedPosition = 1, .AlignToArrow = true}, {0, 1, 0}, 90},
        {{.PositionMode = AbsoluteFromHead, .AbsoluteDistance = 3, .AlignToArrow = true}, {1, 1, 0}, 90},
        {{.PositionMode = AbsoluteFromTail, .AbsoluteDistance = 1, .AlignToArrow = true}, {1, 1, 0}, 90},
        {{.PositionMode = AbsoluteFromTail, .AbsoluteDistance = 9, .Offset = {1, 2, 3}}, {1, 3, 5}, 0},
    };
    for (const auto& prop : cases) {
        Node& parent = Node::Root().AddChild("Prop");
        PlaceProp(parent, prop.Config, Elbow, 4);
        EXPECT_TRUE(Approximately(parent.Position(), prop.Position)) << &prop - cases;
        EXPECT_NEAR(parent.Euler().y, prop.Yaw, 1e-3f) << &prop - cases;
    }
}

TEST_F(ArrowGeometryTest, AGrowingBodyIsSimplifiedAsTheMaskingSimplifierDoes) {
    // Frame by frame along an S of single cells, a run of cells in a line, and a zigzag, so that the head passes close
    // by each corner and many sections hold a single point.
    const Line shapes[] = {
        {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}, {0, 1, 2}, {1, 1, 2}},
        {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {3, 1, 1}, {3, 1, 2}, {2, 1, 2}},
        {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}, {2, 1, 2}, {3, 1, 2}, {3, 1, 3}, {4, 1, 3}},
    };
    for (const Line& cells : shapes) {
        Line visible;
        Line kept;
        for (float progress = 0; progress < 1; progress += 0.01f) {
            ArrowGeometry::Grow(cells, progress, visible);
            engine::Simplify(visible, 0.1f, kept);
            const Line masked = LineSimplifier::Simplify(visible, 0.1f);
            ASSERT_EQ(kept.size(), masked.size()) << "at " << progress;
            EXPECT_TRUE(IsSameToTheBit(kept, masked)) << "at " << progress;
        }
    }
}

TEST_F(ArrowGeometryTest, BothSimplifiersKeepOnlyWhatStraysBeyondTheTolerance) {
    const Line wobbly{{0, 0, 0}, {1, 0, 0.05f}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}, {0, 0, 2}};
    const Line corners{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    EXPECT_EQ(MeshSimplifier::SimplifyPositions(wobbly, 0.1f), corners);
    EXPECT_EQ(LineSimplifier::Simplify(wobbly, 0.1f), corners);
    EXPECT_EQ(MeshSimplifier::SimplifyPositions(wobbly, 0.01f).size(), 5u);

    Mesh mesh;
    MeshSimplifier::ApplySimplifiedPositionsToMesh(mesh, wobbly, 0.1f);
    EXPECT_EQ(mesh.Indices, (std::vector{0, 1, 1, 2, 2, 3}));
    MeshSimplifier::ApplySimplifiedPositionsToMesh(mesh, Line{{0, 0, 0}}, 0.1f);
    EXPECT_EQ(mesh.Vertices, corners);
    EXPECT_TRUE(Logged.Has("Not enough points to create mesh"));
}

} // namespace
} // namespace puzzle
