/*
 * Edits meshes in place, so that calls chain into one model. Move, Rotate, Scale and Add end by
 * recalculating the bounds, since MeshRenderer decides by them what is in view. Joining two meshes
 * keeps each attribute at one entry for each vertex or none.
 */
#include "engine/render/Mesh.h"

namespace engine {
namespace {

/// Appends one attribute, filling in for whichever side lacks it.
template <class T>
void Append(std::vector<T>& ours, size_t ourCount, const std::vector<T>& theirs, size_t theirCount, T absent) {
    if (ours.empty() && theirs.empty()) {
        return;
    }
    // Fills ours up first if it was empty, so that theirs start at the right place: after 4
    // vertices of ours, at entry 4.
    ours.resize(ourCount, absent);
    ours.insert(ours.end(), theirs.begin(), theirs.end());
    ours.resize(ourCount + theirCount, absent);
}

} // namespace

Bounds Bounds::Around(const std::vector<Vec3>& points) {
    if (points.empty()) {
        return {};
    }
    Bounds bounds{points[0], points[0]};
    for (const Vec3& point : points) {
        bounds.Min = glm::min(bounds.Min, point);
        bounds.Max = glm::max(bounds.Max, point);
    }
    return bounds;
}

void Mesh::Clear() {
    Vertices.clear();
    Normals.clear();
    Uvs.clear();
    Colors.clear();
    Indices.clear();
    Shape = Topology::Triangles;
    Extent = {};
}

Mesh& Mesh::Move(Vec3 offset) {
    for (Vec3& vertex : Vertices) {
        vertex += offset;
    }
    RecalculateBounds();
    return *this;
}

Mesh& Mesh::Rotate(Quat rotation) {
    for (Vec3& vertex : Vertices) {
        vertex = rotation * vertex;
    }
    for (Vec3& normal : Normals) {
        normal = rotation * normal;
    }
    RecalculateBounds();
    return *this;
}

Mesh& Mesh::Scale(Vec3 factors) {
    for (Vec3& vertex : Vertices) {
        vertex *= factors;
    }
    for (Vec3& normal : Normals) {
        // Dividing keeps normals square to a stretched surface: with factors (2, 1, 1), (0.71,
        // 0.71, 0) becomes (0.45, 0.89, 0).
        normal = glm::normalize(normal / factors);
    }
    RecalculateBounds();
    return *this;
}

Mesh& Mesh::Paint(Color color) {
    Colors.assign(Vertices.size(), color);
    return *this;
}

Mesh& Mesh::Add(const Mesh& other) {
    // Taken before Vertices grows, as it both places the attributes and shifts the indices: if it
    // is 4, their index 2 becomes 6.
    const size_t first = Vertices.size();
    const size_t count = other.Vertices.size();
    Append(Normals, first, other.Normals, count, Vec3(0, 1, 0));
    Append(Uvs, first, other.Uvs, count, Vec2(0, 0));
    Append(Colors, first, other.Colors, count, Color{1, 1, 1, 1});
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const int index : other.Indices) {
        Indices.push_back(static_cast<int>(first) + index);
    }
    RecalculateBounds();
    return *this;
}

} // namespace engine
