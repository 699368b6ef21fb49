/*
 * Builds a round tube as rings of vertices joined by bands of triangles, closed by rounded or flat
 * caps. Both entry points size the buffers exactly, prepare the ring directions, then write
 * triangles and vertices through running indices. Triangles refer to vertices by computed
 * position, so the vertices must be written in the matching order: tube rings first, then the
 * caps.
 */
#include "LineRenderer3D/PipeMeshGenerator.h"

#include "LineRenderer3D/LoopPlacement.h"

#include <cmath>

namespace Ostrel::LineRenderer3D {
namespace {

// The rim is not among these, since a cap shares the tube's outermost ring. The last loop shrinks
// to the tip.
constexpr int LoopsPerCap = 4;

/// The distance over a hemisphere from its tip to its rim.
float CapLength(float radius) {
    return Pi * radius / 2;
}

void AddBand(std::vector<int>& triangles, int& tIdx, int near, int far, int vertexPerLoop) {
    // The last quad wraps round to vertex 0. As the first and last vertex of a ring lie on the
    // same spot, that quad has no area.
    for (int j = 0; j < vertexPerLoop; ++j) {
        WriteQuad(triangles, tIdx, near, far, j, vertexPerLoop);
    }
}

/// For loops that run against the path, as the start cap's do.
void AddBackwardBand(std::vector<int>& triangles, int& tIdx, int near, int far, int vertexPerLoop) {
    for (int j = 0; j < vertexPerLoop; ++j) {
        const int next = (j + 1) % vertexPerLoop;
        // Two corners are swapped compared with WriteQuad. The far ring lies behind the near one
        // here, and without the swap the triangles would face inward.
        WriteTriangle(triangles, tIdx, near + j, far + j, near + next);
        WriteTriangle(triangles, tIdx, near + next, far + j, far + next);
    }
}

} // namespace

void PipeMeshGenerator::CreateMeshSmoothEnded(const PathData& pathData, MeshData& meshData,
                                              const PipeMeshSettings& pipeMeshSettings) {
    const int perLoop = pipeMeshSettings.nVertexPerLoop;
    const int tubeLoops = CountLoops(pathData, pipeMeshSettings);
    const int allLoops = tubeLoops + 2 * LoopsPerCap;
    // Three points with one corner loop give 3 tube loops and 11 in all. With 10 vertices to a
    // loop that is 110 vertices, and 10 bands of 60 indices.
    meshData.Resize(perLoop * allLoops, 6 * perLoop * (allLoops - 1));
    PrepareDirections(perLoop);

    int tIdx = 0;
    AddPipeLoopTriangles(meshData.triangles, tIdx, tubeLoops, perLoop);
    AddSmoothCapTriangles(meshData, perLoop * tubeLoops, perLoop, tIdx, LoopsPerCap);
    int vIdx = 0;
    AddTube(pathData, meshData, pipeMeshSettings, CapLength(pipeMeshSettings.radius), vIdx);
    AddSmoothCapVertices(pathData, meshData, pipeMeshSettings, directionLookUp, LoopsPerCap, vIdx);
}

void PipeMeshGenerator::CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData,
                                            const PipeMeshSettings& pipeMeshSettings) {
    const int perLoop = pipeMeshSettings.nVertexPerLoop;
    const int loops = CountLoops(pathData, pipeMeshSettings);
    const int loopVertices = perLoop * loops;
    // Each cap has a ring and a centre of its own. With 3 loops of 10 vertices that makes 30 + 20
    // + 2 = 52 vertices. The tube's two bands take 120 indices and the two caps 30 each, which
    // adds up to 6 * 30.
    meshData.Resize(loopVertices + 2 * perLoop + 2, 6 * loopVertices);
    PrepareDirections(perLoop);

    int tIdx = 0;
    AddPipeLoopTriangles(meshData.triangles, tIdx, loops, perLoop);
    AddFlatEndCapTriangles(meshData.triangles, tIdx, loopVertices, perLoop);
    int vIdx = 0;
    AddTube(pathData, meshData, pipeMeshSettings, 0, vIdx);
    AddFlatEndCap(pathData, meshData, pipeMeshSettings, directionLookUp, loopVertices, vIdx);
}

float PipeMeshGenerator::SmoothStop2(float normalizedTime) {
    // Rises fast and then levels off: 0.25 gives about 0.578, 0.5 gives 0.875, and 1 gives exactly
    // 1.
    const float left = 1 - normalizedTime;
    return 1 - left * left * left;
}

void PipeMeshGenerator::AddPipeLoopTriangles(std::vector<int>& triangles, int& tIdx, int nLoops, int vertexPerLoop) {
    for (int i = 0; i + 1 < nLoops; ++i) {
        AddBand(triangles, tIdx, vertexPerLoop * i, vertexPerLoop * (i + 1), vertexPerLoop);
    }
}

void PipeMeshGenerator::AddSmoothCapTriangles(MeshData& meshData, int nLoopVertices, int nVertexPerLoop, int& tIdx,
                                              int nEndLoops) {
    const auto addCap = [&](int rim, int firstCapLoop, auto addBand) {
        int near = rim;
        for (int i = 0; i < nEndLoops; ++i) {
            const int far = firstCapLoop + nVertexPerLoop * i;
            addBand(meshData.triangles, tIdx, near, far, nVertexPerLoop);
            near = far;
        }
    };
    // The start cap's loops come straight after the tube and the end cap's after those, the order
    // in which AddSmoothCapVertices writes them.
    addCap(0, nLoopVertices, AddBackwardBand);
    addCap(nLoopVertices - nVertexPerLoop, nLoopVertices + nVertexPerLoop * nEndLoops, AddBand);
}

void PipeMeshGenerator::AddFlatEndCapTriangles(std::vector<int>& triangles, int& tIdx, int nLoopVertices,
                                               int vertexPerLoop) {
    // The end cap's ring comes first, then its centre, then the same for the start cap. With 30
    // loop vertices and 10 to a loop, the rings begin at 30 and 41 and the centres are 40 and 51.
    const int endRing = nLoopVertices;
    for (int j = 0; j < vertexPerLoop; ++j) {
        WriteTriangle(triangles, tIdx, endRing + vertexPerLoop, endRing + j, endRing + (j + 1) % vertexPerLoop);
    }
    const int startRing = endRing + vertexPerLoop + 1;
    for (int j = 0; j < vertexPerLoop; ++j) {
        // The ring is walked the other way round, because this cap faces backward.
        WriteTriangle(triangles, tIdx, startRing + vertexPerLoop, startRing + (j + 1) % vertexPerLoop, startRing + j);
    }
}

void PipeMeshGenerator::AddPipeLoops(const PathData& pathData, MeshData& meshData,
                                     const PipeMeshSettings& pipeMeshSettings, Directions directionLookUp, float length,
                                     int& vertexIdx) {
    PlaceLoops(pathData, pipeMeshSettings, length, [&](const Loop& loop) {
        const float v = loop.Length * pipeMeshSettings.lengthToUV;
        for (const DirectionInfo& direction : directionLookUp) {
            const Vec3 outward = loop.Rotation * direction.dir;
            meshData.Write(vertexIdx, loop.Center + outward * pipeMeshSettings.radius, outward, {1 - direction.t, v});
        }
    });
}

void PipeMeshGenerator::AddPipeLoopsSingleCorner(const PathData& pathData, MeshData& meshData,
                                                 PipeMeshSettings pipeMeshSettings, Directions directionLookUp,
                                                 float length, int& vertexIdx) {
    // The settings are passed by value, so the caller's corner count stays as it was.
    pipeMeshSettings.nCornerLoops = 1;
    AddPipeLoops(pathData, meshData, pipeMeshSettings, directionLookUp, length, vertexIdx);
}

void PipeMeshGenerator::AddSmoothCapVertices(const PathData& pathData, MeshData& meshData,
                                             const PipeMeshSettings& pipeMeshSettings, Directions directionLookUp,
                                             int nEndLoops, int& vIdx) {
    const float radius = pipeMeshSettings.radius;
    // `side` is -1 for the cap that runs back from the start, and 1 for the one that runs on from the end.
    const auto addCap = [&](const Loop& rim, Vec3 forward, float side) {
        for (int i = 0; i < nEndLoops; ++i) {
            // Counting from 1 skips the rim, which the tube has already written. The last loop
            // gets a rise of 1 and so a radius of 0.
            const float rise = SmoothStop2(static_cast<float>(i + 1) / static_cast<float>(nEndLoops));
            const float loopRadius = radius * std::sqrt(1 - rise * rise);
            // The arc sine turns the rise into distance over the sphere. At the tip it is a
            // quarter circle, equal to CapLength, so the texture coordinate starts from 0 at the
            // start cap's tip.
            const float v = pipeMeshSettings.lengthToUV * (rim.Length + side * radius * std::asin(rise));
            for (const DirectionInfo& direction : directionLookUp) {
                const Vec3 offset = forward * (side * radius * rise) + rim.Rotation * direction.dir * loopRadius;
                meshData.Write(vIdx, rim.Center + offset, offset, {1 - direction.t, v});
            }
        }
    };
    // Must match the length that CreateMeshSmoothEnded gives to AddTube, or the texture would jump
    // at the rims.
    const float start = CapLength(radius);
    addCap({pathData.positions.front(), pathData.loopRotations.front(), start}, pathData.forwards.front(), -1);
    addCap({pathData.positions.back(), pathData.loopRotations.back(), start + pathData.totalLength},
           pathData.forwards.back(), 1);
}

void PipeMeshGenerator::PrepareDirections(int vertexPerLoop) {
    // The directions depend on the vertex count alone, so they are kept until it changes.
    if (std::ssize(directionLookUp) == vertexPerLoop) {
        return;
    }
    directionLookUp.clear();
    for (int i = 0; i < vertexPerLoop; ++i) {
        // Runs from 0 to 1 inclusive, so the last direction repeats the first with the other edge
        // of the texture. Five vertices give 0, 0.25, 0.5, 0.75 and 1: a square whose first corner
        // is doubled.
        const float t = static_cast<float>(i) / static_cast<float>(vertexPerLoop - 1);
        directionLookUp.push_back({{std::cos(2 * Pi * t), std::sin(2 * Pi * t), 0}, t});
    }
}

void PipeMeshGenerator::AddTube(const PathData& path, MeshData& mesh, const PipeMeshSettings& settings, float length,
                                int& vIdx) const {
    if (settings.nCornerLoops == 1) {
        AddPipeLoopsSingleCorner(path, mesh, settings, directionLookUp, length, vIdx);
    } else {
        AddPipeLoops(path, mesh, settings, directionLookUp, length, vIdx);
    }
}

} // namespace Ostrel::LineRenderer3D
