#pragma once

#include "LineRenderer3D/MeshData.h"
#include "LineRenderer3D/PathData.h"
#include "LineRenderer3D/PipeMeshSettings.h"

namespace Ostrel::LineRenderer3D {

/// Builds tubes that are shaded facet by facet, with flat ends.
class PipeMeshGeneratorFlat {
public:
    /// A vertex of the unit loop.
    struct DirectionInfo {
        Vec3 dir;
        /// The normals of the facets before and after the vertex.
        Vec3 normal1;
        Vec3 normal2;
        /// How far round the loop it lies, from 0 to 1.
        float t = 0;
    };

    void CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings);

    static void AddPipeLoopTriangles(std::vector<int>& triangles, int& tIdx, int nLoops, int vertexPerLoop);

private:
    void PrepareDirections(const PipeMeshSettings& settings);
    void AddPipeLoops(const PathData& path, MeshData& mesh, const PipeMeshSettings& settings, int& vIdx) const;

    std::vector<DirectionInfo> directionLookUp;
};

} // namespace Ostrel::LineRenderer3D
