#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// A box along the axes.
struct Bounds {
    Vec3 Min{0, 0, 0};
    Vec3 Max{0, 0, 0};

    static Bounds Around(const std::vector<Vec3>& points);

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
};

/// Triangles, clockwise seen from outside. Normals, Uvs and Colors hold one entry for each vertex, or none.
struct Mesh {
    enum class Topology { Triangles, Lines };

    std::vector<Vec3> Vertices;
    std::vector<Vec3> Normals;
    std::vector<Vec2> Uvs;
    std::vector<Color> Colors;
    /// Three for each triangle, or two for each hairline.
    std::vector<int> Indices;
    Topology Shape = Topology::Triangles;
    /// As of the last RecalculateBounds.
    Bounds Extent;

    void Clear();
    void RecalculateBounds() { Extent = Bounds::Around(Vertices); }

    // For putting a model together: `shapes::Sphere(1).Paint(red).Add(shapes::Cone(0.3f, 1).Move({0, 1, 0}))`.

    Mesh& Move(Vec3 offset);
    Mesh& Rotate(Quat rotation);
    /// The factors must be positive.
    Mesh& Scale(Vec3 factors);
    Mesh& Paint(Color color);
    Mesh& Add(const Mesh& other);
};

} // namespace engine
