/*
 * Fills a mesh with a tube whose neighbouring facets have vertices of their own, so that each
 * facet is lit flat. CreatePipeFlatEnded sizes the buffers, tabulates the unit loop, then writes
 * indices and vertices in separate passes. Both passes rely on one layout: each band owns four
 * runs of nVertexPerLoop vertices, two on its near loop followed by two on its far one.
 */
#include "LineRenderer3D/PipeMeshGeneratorFlat.h"

#include "LineRenderer3D/LoopPlacement.h"
#include "LineRenderer3D/PipeMeshGenerator.h"

#include <cmath>

namespace Ostrel::LineRenderer3D {
namespace {

/// A band has two copies of each of its loops: one for the even facets and one for the odd.
constexpr int CopiesPerBand = 4;

} // namespace

void PipeMeshGeneratorFlat::CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData,
                                                const PipeMeshSettings& pipeMeshSettings) {
    const int perLoop = pipeMeshSettings.nVertexPerLoop;
    const int loops = CountLoops(pathData, pipeMeshSettings);
    const int loopVertices = CopiesPerBand * perLoop * (loops - 1);
    // With 10 vertices per loop and 3 loops, the sides take 4 * 10 * 2 = 80 vertices and the caps
    // 22. The two bands use 120 of the 180 indices, which leaves 60 for the caps.
    meshData.Resize(loopVertices + 2 * perLoop + 2, 6 * perLoop * loops);
    PrepareDirections(pipeMeshSettings);

    int tIdx = 0;
    AddPipeLoopTriangles(meshData.triangles, tIdx, loops, perLoop);
    PipeMeshGenerator::AddFlatEndCapTriangles(meshData.triangles, tIdx, loopVertices, perLoop);
    int vIdx = 0;
    AddPipeLoops(pathData, meshData, pipeMeshSettings, vIdx);
    // Has to follow AddPipeLoops, since the caps copy their rings from vertices already written.
    PipeMeshGenerator::AddFlatEndCap(pathData, meshData, pipeMeshSettings, directionLookUp, loopVertices, vIdx);
}

void PipeMeshGeneratorFlat::AddPipeLoopTriangles(std::vector<int>& triangles, int& tIdx, int nLoops,
                                                 int vertexPerLoop) {
    for (int band = 0; band + 1 < nLoops; ++band) {
        for (int copy = 0; copy < 2; ++copy) {
            const int near = (CopiesPerBand * band + copy) * vertexPerLoop;
            // Copy 0 draws facets 0, 2, 4 and copy 1 draws 1, 3, 5, so neighbours share no vertex.
            // The same copy on the far loop lies two runs further on.
            for (int j = copy; j < vertexPerLoop; j += 2) {
                WriteQuad(triangles, tIdx, near, near + 2 * vertexPerLoop, j, vertexPerLoop);
            }
        }
    }
}

void PipeMeshGeneratorFlat::PrepareDirections(const PipeMeshSettings& settings) {
    const auto around = [&](float t) {
        const float angle = settings.angleOffset * DegreesToRadians + 2 * Pi * t;
        return Vec3(std::cos(angle), std::sin(angle), 0);
    };
    const auto facets = static_cast<float>(settings.nVertexPerLoop - 1);
    const float halfFacet = 0.5f / facets;
    directionLookUp.clear();
    for (int i = 0; i < settings.nVertexPerLoop; ++i) {
        const float t = static_cast<float>(i) / facets;
        // With 10 vertices, the second normal of vertex 0 and the first of vertex 1 both lie at t
        // = 1/18, so a facet has one normal all across.
        directionLookUp.push_back({around(t), around(t - halfFacet), around(t + halfFacet), t});
    }
}

void PipeMeshGeneratorFlat::AddPipeLoops(const PathData& path, MeshData& mesh, const PipeMeshSettings& settings,
                                         int& vIdx) const {
    PlaceLoops(path, settings, 0, [&](const Loop& loop) {
        const float v = Clamp01(glm::fract(loop.Length * settings.lengthToUV));
        // An inner loop closes one band and opens the next.
        const int copies = loop.IsEnd ? 2 : 4;
        // Three loops write 2 + 4 + 2 = 8 runs, the four per band that the indices expect.
        for (int copy = 0; copy < copies; ++copy) {
            for (int j = 0; j < settings.nVertexPerLoop; ++j) {
                const DirectionInfo& direction = directionLookUp[j];
                const bool opensFacet = j % 2 == copy % 2;
                mesh.Write(vIdx, loop.Center + loop.Rotation * direction.dir * settings.radius,
                           loop.Rotation * (opensFacet ? direction.normal2 : direction.normal1), {1 - direction.t, v});
            }
        }
    });
}

} // namespace Ostrel::LineRenderer3D
