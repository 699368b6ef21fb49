/*
 * Checks the geometry under the renderer against numbers worked out by hand: camera conversions,
 * ray hits, the volumes of built shapes and the simplifying of lines. The camera and collider
 * tests place things on the stage, while the shape and line tests call plain functions on their
 * own data. Where two ways lead to one answer, such as simplifying in place or into another list,
 * both are run and compared.
 */
#include "engine/render/Collider.h"
#include "engine/render/Shapes.h"
#include "engine/render/Simplify.h"
#include "engine/render/StageTest.h"

using namespace engine;

namespace {

using GeometryTest = StageTest;

// For screen points the third component is the depth, so that is compared as well.
bool IsNear(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 0.01f;
}

TEST_F(GeometryTest, ACameraAboveTheBoardHasXToTheRightAndZUpTheScreen) {
    Engine::Current().SetScreenSize({100, 200});
    View.GetNode().SetPosition({3, 30, 4});
    View.GetNode().SetEuler({90, 0, 0});
    View.SetOrthographicSize(10);
    // Half the height, 100 pixels, shows 10 units, so a unit is 10 pixels. The point lies 5 right
    // of and 5 above the camera's middle: 50 + 50 and 100 + 50, at depth 30.
    EXPECT_TRUE(IsNear(View.WorldToScreen({8, 0, 9}), {100, 150, 30}));

    View.SetOrthographic(false);
    View.SetFieldOfView(90);
    // At 90 degrees and depth 30 the view reaches 30 up and, at half the width, 15 sideways. So 15
    // right is the very edge, 1, and 15 up is 0.5 + 15 / 60.
    EXPECT_TRUE(IsNear(View.WorldToViewport({18, 0, 19}), {1, 0.75f, 30}));
}

TEST_F(GeometryTest, ConversionsRaysAndDrawingAgreeUnderEitherProjection) {
    View.GetNode().SetPosition({2, 20, -6});
    View.GetNode().SetEuler({70, 10, 0});
    const Vec3 point(4, 0, 3);
    for (const bool isOrthographic : {true, false}) {
        View.SetOrthographic(isOrthographic);
        const Vec3 screen = View.WorldToScreen(point);
        EXPECT_TRUE(IsNear(View.ScreenToWorld(screen), point));
        // ToScreen gives no depth, so the known one is filled in and just x and y are tested.
        EXPECT_TRUE(IsNear({View.View().ToScreen(point), screen.z}, screen));
        const Ray ray = View.ScreenRay(screen);
        // The point has y = 0, so it is where its own ray meets the ground plane.
        EXPECT_TRUE(IsNear(ray.At(ray.DistanceToPlane({}, axis::Up).value()), point));
    }
}

TEST_F(GeometryTest, ARayHitsTheNearestEnabledColliderOnItsLayers) {
    const Ray down{{0.2f, 20, 0}, -axis::Up};
    auto& floor = Place<BoxCollider>({0, -1, 0});
    floor.GetNode().SetLocalScale({100, 2, 100});
    floor.GetNode().SetLayer(3);
    auto& pipe = Place<CapsuleCollider>({0.2f, 5, 0.4f});
    auto& block = Place<MeshCollider>({0, 10, 0});
    block.Shape = std::make_shared<Mesh>(shapes::Box({2, 2, 2}));

    // From height 20, the block's top at 11 is 9 away, the pipe's at 5.5 is 14.5 and the floor's
    // at 0 is 20. Each step below takes the nearest one out of the way.
    EXPECT_FLOAT_EQ(Raycast(down, 200).value().Distance, 9);
    block.SetEnabled(false);
    EXPECT_FLOAT_EQ(Raycast(down, 200).value().Distance, 14.5f);
    EXPECT_TRUE(IsNear(Raycast(down, 200, MaskOf(3)).value().Point, {0.2f, 0, 0}));
    pipe.GetNode().SetPosition({0.2f, 5, 1.1f});
    EXPECT_EQ(Raycast(down, 200).value().Target.Get(), &floor);
    // One unit short of the floor.
    EXPECT_FALSE(Raycast(down, 19));
    EXPECT_FALSE(Raycast({down.Origin, axis::Up}, 200));
}

TEST_F(GeometryTest, ShapesAreClosedAndFaceOutward) {
    const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::pair<Mesh, float> cases[] = {
        {shapes::Box({1, 2, 3}), 6},
        {shapes::Box({4, 2, 3}, 0.1f), 23.9f},
        {shapes::Sphere(1), 4 * Pi / 3},
        {shapes::Cylinder(1, 2), 2 * Pi},
        {shapes::Cone(1, 3), Pi},
        {shapes::Extrusion(clockwiseL, 2), 6},
        {shapes::Extrusion(shapes::RoundCorners(clockwiseL, 0.2f), 2, 0.1f), 5.93f},
        {shapes::Box({1, 1, 1}).Scale({2, 1, 1}).Add(
             shapes::Box({1, 1, 1}).Rotate(FromEuler({30, 0, 0})).Move({5, 0, 0})),
         3},
    };
    for (const auto& [mesh, expectedVolume] : cases) {
        float volume = 0;
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const int* corners = &mesh.Indices[i];
            const Vec3 a = mesh.Vertices[corners[0]];
            const Vec3 outward = glm::cross(mesh.Vertices[corners[1]] - a, mesh.Vertices[corners[2]] - a);
            // Sums signed tetrahedra from the point (-1, -2, -3). For a closed mesh the apex does
            // not matter; from the origin, a missing face in a plane through it would add nothing
            // and go unnoticed.
            volume += glm::dot(a + Vec3(1, 2, 3), outward) / 6;
            // The winding must agree with the stored normal; the small allowance lets triangles
            // without area pass.
            ASSERT_GT(glm::dot(outward, mesh.Normals[corners[0]]), -1e-6f) << expectedVolume;
        }
        // Flat facets hold a little less than the round shape they stand for.
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.03f);
    }
}

TEST_F(GeometryTest, SimplifyKeepsTheEndsAndTheCorners) {
    using Points = std::vector<Vec3>;
    // With a tolerance of 0.1, a point 0.05 off the line goes and so does one midway along a side.
    // A line that returns to its start keeps its far point, and three equal points become two.
    const std::pair<Points, Points> cases[] = {
        {{{0, 0, 0}, {1, 0, 0.05f}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {3, 0, 2}},
         {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {3, 0, 2}}},
        {{{0, 0, 0}, {3, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {3, 0, 0}, {0, 0, 0}}},
        {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 0, 0}}},
        {{}, {}},
    };
    for (auto [points, expected] : cases) {
        // A stale point that must not survive the call.
        Points kept{{9, 9, 9}};
        Simplify(points, 0.1f, kept);
        EXPECT_TRUE(kept == expected) << kept.size() << " points kept, not " << expected.size();
        Simplify(points, 0.1f);
        EXPECT_TRUE(points == expected) << points.size() << " points, not " << expected.size();
    }
}

TEST_F(GeometryTest, SimplifyWritesOverWhatItKeptAndCountsThePointsKeptAsBefore) {
    using Points = std::vector<Vec3>;
    // A body growing at its end, one bent in the middle, a shorter and a longer one, none, and one whose first point
    // is a zero of the other sign: equal to what it was, yet not the same point.
    const Points lines[] = {
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {3, 0, 2}},
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {3.5f, 0, 2}},
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {4, 0, 2}},
        {{0, 0, 0}, {1, 0, 0.5f}, {2, 0, 2}, {3.5f, 0, 2}},
        {{0, 0, 0}, {2, 0, 0}},
        {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {3, 0, 2}, {3, 0, 5}, {1, 0, 5}},
        {},
        {{-0.0f, 0, 0}, {2, 0, 0}, {2, 0, 2}, {3, 0, 2}},
    };
    // Compares bytes because 0.0f == -0.0f, which would hide the changed sign.
    const auto isSameToTheBit = [](const Vec3& a, const Vec3& b) {
        return std::ranges::equal(std::as_bytes(std::span(&a, 1)), std::as_bytes(std::span(&b, 1)));
    };
    for (const Points& before : lines) {
        for (const Points& after : lines) {
            Points kept;
            Simplify(before, 0.1f, kept);
            const Points was = kept;
            Points fresh;
            Simplify(after, 0.1f, fresh);

            // Returns how many leading points stayed as they were: from the first line to the
            // second, three, as 3 becomes 3.5 in the fourth.
            const std::size_t same = Simplify(after, 0.1f, kept);
            ASSERT_EQ(kept.size(), fresh.size());
            EXPECT_TRUE(std::ranges::equal(kept, fresh, isSameToTheBit));
            // Stops at the end of the shorter list, so points added or cut off do not count as the
            // same.
            const auto [first, _] = std::ranges::mismatch(was, kept, isSameToTheBit);
            EXPECT_EQ(same, static_cast<std::size_t>(first - was.begin()));
        }
    }
}

} // namespace
