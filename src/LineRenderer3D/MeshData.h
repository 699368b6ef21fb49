#pragma once

#include "LineRenderer3D/MathUtils.h"

#include <vector>

namespace Ostrel::LineRenderer3D {

/// The buffers a generator writes. They keep their memory between builds.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// Three vertex indices for each triangle, clockwise seen from outside.
    std::vector<int> triangles;

    void Resize(int vertexCount, int indexCount) {
        vertices.resize(vertexCount);
        normals.resize(vertexCount);
        uvs.resize(vertexCount);
        triangles.resize(indexCount);
    }

    /// Writes one vertex at `vIdx` and advances it.
    void Write(int& vIdx, Vec3 position, Vec3 normal, Vec2 uv) {
        vertices[vIdx] = position;
        normals[vIdx] = normal;
        uvs[vIdx] = uv;
        ++vIdx;
    }
};

/// Writes one triangle at `tIdx` and advances it.
inline void WriteTriangle(std::vector<int>& triangles, int& tIdx, int a, int b, int c) {
    triangles[tIdx++] = a;
    triangles[tIdx++] = b;
    triangles[tIdx++] = c;
}

/// Writes the quad that starts at vertex `j` of two loops, given by their first vertices, the near one first.
inline void WriteQuad(std::vector<int>& triangles, int& tIdx, int near, int far, int j, int vertexPerLoop) {
    const int next = (j + 1) % vertexPerLoop;
    WriteTriangle(triangles, tIdx, near + j, near + next, far + j);
    WriteTriangle(triangles, tIdx, near + next, far + next, far + j);
}

} // namespace Ostrel::LineRenderer3D
