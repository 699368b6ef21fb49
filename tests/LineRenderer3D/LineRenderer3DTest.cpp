/*
 * Checks the tube mesh that LineRenderer3D builds along a path: its size, winding, caps, texture
 * coordinates, normals, corner loops and colliders. The fixture owns one line, and Build sets its
 * path and shape and rebuilds the mesh at once. Build returns a reference to the mesh the renderer
 * holds, so a result that is to be compared after a later Build has to be copied.
 */
#include "LineRenderer3D/LineRenderer3D.h"

#include "LineRenderer3D/AutoUpdateMono.h"
#include "LineRenderer3D/Examples.h"
#include "LineRenderer3D/LoopPlacement.h"
#include "support/EngineTest.h"

namespace Ostrel::LineRenderer3D {
namespace {

using PipeType = LineRenderer3D::PipeType;
using CapType = LineRenderer3D::CapType;

const std::vector<Vec3> Straight{{0, 0, 0}, {2, 0, 0}};
const std::vector<Vec3> Elbow{{0, 0, 0}, {2, 0, 0}, {2, 0, 3}};

class LineRenderer3DTest : public EngineTest {
protected:
    const Mesh& Build(std::vector<Vec3> path, PipeType pipe = PipeType::Smooth, CapType caps = CapType::Smooth) {
        Line.pathData.positions = std::move(path);
        Line.pipeType = pipe;
        Line.capType = caps;
        Line.UpdateMesh();
        return *Line.GetMeshRenderer().GetMesh();
    }

    LineRenderer3D& Line = Node::Root().AddChild("Pipe").Add<LineRenderer3D>();
};

// The counts fit ten vertices a loop. A straight path has 2 loops and its round caps 4 each: 10 x
// 10 = 100 vertices, and 9 bands of 10 quads give 9 x 60 = 540 indices. The elbow adds one loop.
// With flat caps, the elbow's 30 pipe vertices gain 2 x 11. A flat pipe has 4 vertices for each of
// 20 quads and the same 22 for its caps, although Smooth caps are asked for.
TEST_F(LineRenderer3DTest, EveryKindOfTubeHasItsSizeAndFacesOutward) {
    const struct {
        PipeType Pipe;
        CapType Caps;
        const std::vector<Vec3>& Path;
        std::size_t Vertices;
        std::size_t Indices;
    } cases[] = {
        {PipeType::Smooth, CapType::Smooth, Straight, 100, 540},
        {PipeType::Smooth, CapType::Smooth, Elbow, 110, 600},
        {PipeType::Smooth, CapType::Flat, Elbow, 52, 180},
        {PipeType::Flat, CapType::Smooth, Elbow, 102, 180},
    };
    for (const auto& tube : cases) {
        const Mesh& mesh = Build(tube.Path, tube.Pipe, tube.Caps);
        ASSERT_EQ(mesh.Vertices.size(), tube.Vertices);
        ASSERT_EQ(mesh.Indices.size(), tube.Indices);
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.Vertices.at(mesh.Indices[i + k]); };
            const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // The small negative limit lets through triangles without area, whose cross product is
            // zero.
            EXPECT_GT(glm::dot(face, mesh.Normals[mesh.Indices[i]]), -1e-6f) << tube.Vertices << " at " << i;
        }
    }
}

TEST_F(LineRenderer3DTest, RoundCapsCloseOnTheirTipsAndTheTextureRunsThroughThem) {
    Line.pipeMeshSettings.lengthToUV = 2;
    const Mesh& mesh = Build(Straight);
    constexpr int StartTip = 50;
    constexpr int EndTip = 90;
    EXPECT_TRUE(Approximately(mesh.Vertices[StartTip], {-0.25f, 0, 0}));
    EXPECT_TRUE(Approximately(mesh.Vertices[EndTip], {2.25f, 0, 0}));
    EXPECT_NEAR(mesh.Uvs[StartTip].y, 0, 1e-5f);
    // Two quarter circles of radius 0.25 add Pi * 0.25 to the length of 2, and lengthToUV doubles
    // the sum.
    EXPECT_NEAR(mesh.Uvs[EndTip].y, 2 * (Pi * 0.25f + 2), 1e-5f);
}

TEST_F(LineRenderer3DTest, AFlatShadedFacetHasOneNormal) {
    const Mesh& mesh = Build(Straight, PipeType::Flat);
    constexpr int IndicesBeforeTheSeam = 6 * 9;
    for (int i = 0; i < IndicesBeforeTheSeam; ++i) {
        EXPECT_TRUE(Approximately(mesh.Normals[mesh.Indices[i]], mesh.Normals[mesh.Indices[i / 6 * 6]])) << i;
    }
}

TEST_F(LineRenderer3DTest, CornerLoopsRunAlongBothLegs) {
    Line.pipeMeshSettings.nCornerLoops = 3;
    Build(Elbow);
    std::vector<Vec3> centers;
    std::vector<float> lengths;
    // Lengths count on from the 1 passed in: 1 + 1.75 = 2.75 at the first corner loop, and 1 + 2 +
    // 3 = 6 at the end.
    PlaceLoops(Line.pathData, Line.pipeMeshSettings, 1, [&](const Loop& loop) {
        centers.push_back(loop.Center);
        lengths.push_back(loop.Length);
    });
    EXPECT_EQ(centers, (std::vector<Vec3>{{0, 0, 0}, {1.75f, 0, 0}, {2, 0, 0}, {2, 0, 0.25f}, {2, 0, 3}}));
    EXPECT_EQ(lengths, (std::vector<float>{1, 2.75f, 3, 3.25f, 6}));
}

TEST_F(LineRenderer3DTest, CoincidentPointsAreSkippedAndAPathOfOnePointKeepsTheMesh) {
    const std::vector<Vec3> clean = Build(Elbow).Vertices;
    EXPECT_EQ(Build({Elbow[0], Elbow[0], Elbow[1], Elbow[1], Elbow[2]}).Vertices, clean);
    // Both points coincide, so one is left and the mesh of the previous Build stays.
    EXPECT_EQ(Build({{5, 5, 5}, {5, 5, 5}}).Vertices, clean);
}

TEST_F(LineRenderer3DTest, ANewLoopSizeTakesEffectEvenWhenTheVertexCountStays) {
    Build(Elbow);
    Line.UpdatePipeMeshSettings({.NVertexPerLoop = 11});
    // Eleven loops of 10 and ten loops of 11 both make 110 vertices. Vertex 10 closes the first
    // loop on vertex 0 only with the new size; with the old one it would begin the second loop.
    const Mesh& mesh = Build(Straight);
    ASSERT_EQ(mesh.Vertices.size(), 110u);
    EXPECT_TRUE(Approximately(mesh.Vertices[0], mesh.Vertices[10]));
}

TEST_F(LineRenderer3DTest, CollidersFollowThePath) {
    const auto isHitAt = [](float x, float z) { return Raycast({{x, 5, z}, {0, -1, 0}}, 10).has_value(); };
    Line.colliderType = LineRenderer3D::ColliderType::CapsuleCollider;
    Build(Elbow);
    EXPECT_TRUE(isHitAt(2, 2));
    Build(Straight);
    EXPECT_FALSE(isHitAt(2, 2));
    EXPECT_TRUE(isHitAt(1, 0.1f));
    // The second leg's collider stays as a child after the path has lost that leg, but it is no
    // longer hit.
    EXPECT_EQ(Line.GetNode().Find("Colliders")->ChildCount(), 2);

    Line.colliderType = LineRenderer3D::ColliderType::MeshCollider;
    Build({{0, 0, 4}, {2, 0, 4}});
    EXPECT_FALSE(isHitAt(1, 0.1f));
    EXPECT_TRUE(isHitAt(1, 4.1f));
}

TEST_F(LineRenderer3DTest, TheLiveComponentsRebuildEveryFrame) {
    Line.GetNode().Add<AutoUpdateMono>();
    Line.pathData.positions = Straight;
    // Nothing calls UpdateMesh here; the step alone must make the component rebuild.
    Step();
    const Mesh& mesh = *Line.GetMeshRenderer().GetMesh();
    EXPECT_FLOAT_EQ(mesh.Extent.Max.x, 2);

    Node::Root().AddChild("Examples").Add<Examples>().jiggleLines = {Line};
    Step(2);
    const float height = mesh.Extent.Max.y;
    Until([&] { return mesh.Extent.Max.y > height + 0.1f; }, "the jiggle to raise the line");
}

TEST(MathUtilsTest, AnOrthogonalIsFoundEvenWhereTheFirstCandidateVanishes) {
    EXPECT_TRUE(Approximately(MathUtils::GetOrthogonal({0, 0, 1}), Normalized(Vec3(1, 1, 0))));
    EXPECT_TRUE(Approximately(MathUtils::GetOrthogonal(Normalized(Vec3(1, -1, 0))), Normalized(Vec3(1, 1, 1))));
}

} // namespace
} // namespace Ostrel::LineRenderer3D
