#pragma once

#include "LineRenderer3D/MeshData.h"
#include "LineRenderer3D/PathData.h"
#include "LineRenderer3D/PipeMeshSettings.h"

#include <span>

namespace Ostrel::LineRenderer3D {

/// Builds smoothly shaded tubes. The path must have two points or more, and its data must be up to date.
class PipeMeshGenerator {
public:
    /// A vertex of the unit loop.
    struct DirectionInfo {
        Vec3 dir;
        /// How far round the loop it lies, from 0 to 1.
        float t = 0;
    };
    using Directions = std::span<const DirectionInfo>;

    /// With a hemisphere on each end.
    void CreateMeshSmoothEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings);
    void CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings);

    static float SmoothStop2(float normalizedTime);

    // The steps of a build. `tIdx` and `vIdx` are the running write positions of triangles and vertices.
    static void AddPipeLoopTriangles(std::vector<int>& triangles, int& tIdx, int nLoops, int vertexPerLoop);
    static void AddSmoothCapTriangles(MeshData& meshData, int nLoopVertices, int nVertexPerLoop, int& tIdx,
                                      int nEndLoops);
    static void AddFlatEndCapTriangles(std::vector<int>& triangles, int& tIdx, int nLoopVertices, int vertexPerLoop);
    static void AddPipeLoops(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings,
                             Directions directionLookUp, float length, int& vertexIdx);
    /// One loop at each point, whatever the settings ask for.
    static void AddPipeLoopsSingleCorner(const PathData& pathData, MeshData& meshData,
                                         PipeMeshSettings pipeMeshSettings, Directions directionLookUp, float length,
                                         int& vertexIdx);
    static void AddSmoothCapVertices(const PathData& pathData, MeshData& meshData,
                                     const PipeMeshSettings& pipeMeshSettings, Directions directionLookUp,
                                     int nEndLoops, int& vIdx);

    /// The end cap, then the start cap: each a copy of the tube's outermost ring, then a centre.
    template <class Table>
    static void AddFlatEndCap(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings,
                              const Table& directionLookUp, int nLoopVertices, int& vIdx) {
        const float vScale = pipeMeshSettings.lengthToUV;
        const auto addCap = [&](int ring, Vec3 center, Vec3 normal) {
            for (const auto& direction : directionLookUp) {
                const Vec2 uv{(direction.dir.x + 1) / 2, vScale * (direction.dir.y + 1) / 2};
                meshData.Write(vIdx, meshData.vertices[ring++], normal, uv);
            }
            meshData.Write(vIdx, center, normal, {0.5f, vScale * 0.5f});
        };
        addCap(nLoopVertices - pipeMeshSettings.nVertexPerLoop, pathData.positions.back(), pathData.forwards.back());
        addCap(0, pathData.positions.front(), -pathData.forwards.front());
    }

private:
    void PrepareDirections(int vertexPerLoop);
    void AddTube(const PathData& path, MeshData& mesh, const PipeMeshSettings& settings, float length, int& vIdx) const;

    std::vector<DirectionInfo> directionLookUp;
};

} // namespace Ostrel::LineRenderer3D
