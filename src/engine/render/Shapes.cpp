/*
 * Builds meshes from 2D paths. A path is cleaned of repeats and turned into ribs, which carry the
 * normals; the ribs are then spun round the axis by Lathe or stacked up by Extrusion, and
 * JoinRings links the resulting rings into triangles. Sphere, Cylinder and Cone are lathes, and
 * Box is an extrusion. Flat faces are outlines filled by clipping ears. Paths must run upward or
 * anticlockwise, because normals are taken on their right, which is then the outside.
 */
#include "engine/render/Shapes.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::shapes {
namespace {

/// Corners whose sides' normals agree less than this (about 40 degrees) stay sharp.
constexpr float CreaseCosine = 0.76f;
// The quarter turn of a bevel goes in steps of 18 degrees.
constexpr int BevelSteps = 5;

/// A point of a 2D path. A sharp corner appears twice, once with the normal of each side.
struct Rib {
    Vec2 Point;
    Vec2 Normal;
    /// Moving the point by this moves both of its sides out by one unit.
    Vec2 Mitre;
};

// Positive when b lies anticlockwise of a: (1, 0) and (0, 1) give 1. Summed round an outline, it
// is twice the signed area.
float Wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Fraction(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// The normal on the right of the way from a to b.
Vec2 RightNormal(Vec2 a, Vec2 b) {
    return glm::normalize(Vec2(b.y - a.y, a.x - b.x));
}

// Repeated neighbours would make sides of no length, which have no normal. A closed path also
// loses a last point that equals its first, since the closing side is implied. Throws when fewer
// than 3 points remain, or 2 for an open path.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    std::vector<Vec2> distinct(points.begin(), points.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end(), same), distinct.end());
    if (closed && distinct.size() > 1 && same(distinct.front(), distinct.back())) {
        distinct.pop_back();
    }
    if (distinct.size() < (closed ? 3 : 2)) {
        throw ArgumentError("too few points to make a shape");
    }
    return distinct;
}

std::vector<Rib> RibsAlong(const std::vector<Vec2>& path, bool closed) {
    const size_t count = path.size();
    const auto sideNormal = [&](size_t side) { return RightNormal(path[side], path[(side + 1) % count]); };
    std::vector<Rib> ribs;
    for (size_t i = 0; i < count; ++i) {
        // An open path has no side before its first point or after its last, so each end uses its
        // one side twice.
        const Vec2 before = sideNormal(!closed && i == 0 ? 0 : (i + count - 1) % count);
        const Vec2 after = sideNormal(!closed && i == count - 1 ? i - 1 : i);
        const float agreement = glm::dot(before, after);
        // For sides at a right angle, with normals (1, 0) and (0, 1), this is (1, 1); on a
        // straight run it is the normal itself. The floor of 0.1 keeps the mitre of a very sharp
        // corner under about 4.5 units.
        const Vec2 mitre = (before + after) / std::max(1 + agreement, 0.1f);
        if (agreement < CreaseCosine) {
            ribs.push_back({path[i], before, mitre});
            ribs.push_back({path[i], after, mitre});
        } else {
            ribs.push_back({path[i], glm::normalize(mitre), mitre});
        }
    }
    if (closed) {
        // Repeats the first rib to close the ring, as JoinRings does not link a ring's end to its
        // start.
        ribs.push_back(ribs.front());
    }
    return ribs;
}

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal, Vec2 uv) {
    mesh.Vertices.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Uvs.push_back(uv);
}

/// Joins the mesh's vertices as rings of `around` each, which rise and run anticlockwise from above.
void JoinRings(Mesh& mesh, size_t around) {
    const int step = static_cast<int>(around);
    for (int i = 0; i + step < static_cast<int>(mesh.Vertices.size()); ++i) {
        // The last vertex of a ring has no next one in it; i + 1 would belong to the ring above.
        // With 4 around, vertex 0 gives 0, 4, 1 and 1, 4, 5, while vertex 3 is skipped.
        if ((i + 1) % step != 0) {
            mesh.Indices.insert(mesh.Indices.end(), {i, i + step, i + 1, i + 1, i + step, i + step + 1});
        }
    }
}

bool IsEar(const std::vector<Vec2>& points, const std::vector<int>& left, Vec2 a, Vec2 b, Vec2 c) {
    const auto isInside = [&](int index) {
        const Vec2& p = points[static_cast<size_t>(index)];
        // Points on the triangle's edge count as inside. Those at the place of a corner don't, or
        // the corners themselves would rule out every ear.
        return p != a && p != b && p != c && Wedge(b - a, p - a) >= 0 && Wedge(c - b, p - b) >= 0 &&
               Wedge(a - c, p - c) >= 0;
    };
    return Wedge(b - a, c - b) > 0 && std::ranges::none_of(left, isInside);
}

/// Anticlockwise triangles that fill an anticlockwise outline, by clipping ears.
std::vector<int> Triangulate(const std::vector<Vec2>& points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // Misses counts the corners tried since the last ear. A full round without one ends the loop,
    // which would otherwise never stop on an outline that crosses itself. A square gives 3, 0, 1
    // and then 3, 1, 2.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const int corners[] = {left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const auto point = [&](int corner) { return points[static_cast<size_t>(corners[corner])]; };
        if (IsEar(points, left, point(0), point(1), point(2))) {
            triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

Mesh Lid(const std::vector<Rib>& ribs, float inset, float y, bool facesUp) {
    std::vector<Vec2> points;
    for (const Rib& rib : ribs) {
        points.push_back(rib.Point - rib.Mitre * inset);
    }
    // The two ribs of a sharp corner share a point and a mitre, so they still coincide after the
    // inset and merge here, as does the closing rib.
    points = WithoutRepeats(points, true);

    Mesh lid;
    for (const Vec2& point : points) {
        AddVertex(lid, {point.x, y, point.y}, {0, facesUp ? 1 : -1, 0}, {});
    }
    lid.Indices = Triangulate(points);
    if (facesUp) {
        // Reversing the whole list also turns each triangle round, to be clockwise from above.
        std::ranges::reverse(lid.Indices);
    }
    return lid;
}

void MapUvsFromAbove(Mesh& mesh) {
    // Reads Extent, so the bounds must be up to date. The minimum keeps a flat mesh, whose height
    // is 0, from dividing by zero.
    const Vec3 size = glm::max(mesh.Extent.Size(), Vec3(1e-6f));
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Vec3 fraction = (mesh.Vertices[i] - mesh.Extent.Min) / size;
        mesh.Uvs[i] = {fraction.x, fraction.z};
    }
}

std::vector<Vec2> Rectangle(float width, float length) {
    const Vec2 half = Vec2(width, length) / 2.0f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

} // namespace

Mesh Plane(Vec2 size) {
    Mesh mesh = Lid(RibsAlong(Rectangle(size.x, size.y), true), 0, 0, true);
    mesh.RecalculateBounds();
    MapUvsFromAbove(mesh);
    return mesh;
}

Mesh Box(Vec3 size, float bevel) {
    const std::vector<Vec2> base = Rectangle(size.x, size.z);
    // At a right angle, a curve of reach r bends no tighter than a radius of about 0.7 r. Twice
    // the bevel thus leaves room for it, as Extrusion demands: a bevel of 0.1 gets 0.14, unless
    // short sides cut the reach.
    return Extrusion(bevel > 0 ? RoundCorners(base, bevel * 2) : base, size.y, bevel);
}

Mesh Sphere(float radius, int sides) {
    // At least 5 steps keep the profile's turns to 36 degrees, below the crease limit, so no ring
    // is doubled.
    const auto steps = static_cast<size_t>(std::max(sides / 2, 5));
    std::vector<Vec2> profile;
    for (size_t step = 0; step <= steps; ++step) {
        const float angle = Pi * Fraction(step, steps);
        profile.push_back(Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
    Mesh mesh = Lathe(profile, sides);
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        // The sphere is centred on the origin, so a vertex's direction is its exact normal, at the
        // poles too.
        mesh.Normals[i] = glm::normalize(mesh.Vertices[i]);
    }
    return mesh;
}

Mesh Cylinder(float radius, float height, int sides) {
    const Vec2 profile[] = {{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}};
    return Lathe(profile, sides);
}

Mesh Cone(float radius, float height, int sides) {
    const Vec2 profile[] = {{0, -height / 2}, {radius, -height / 2}, {0, height / 2}};
    return Lathe(profile, sides);
}

Mesh Lathe(std::span<const Vec2> profile, int sides) {
    const auto steps = static_cast<size_t>(std::max(sides, 3));
    const std::vector<Rib> ribs = RibsAlong(WithoutRepeats(profile, false), false);
    Mesh mesh;
    for (size_t ring = 0; ring < ribs.size(); ++ring) {
        // The last step lies on the first, but with u at 1 instead of 0, so that the texture
        // doesn't run backwards over the seam.
        for (size_t step = 0; step <= steps; ++step) {
            const float angle = 2 * Pi * Fraction(step, steps);
            const auto spin = [&](Vec2 v) { return Vec3(v.x * std::cos(angle), v.y, v.x * std::sin(angle)); };
            // v counts rings, not distance: a cylinder has 6, its two rims being doubled, and its
            // wall spans 0.4 to 0.6.
            const Vec2 uv(Fraction(step, steps), Fraction(ring, ribs.size() - 1));
            AddVertex(mesh, spin(ribs[ring].Point), spin(ribs[ring].Normal), uv);
        }
    }
    JoinRings(mesh, steps + 1);
    mesh.RecalculateBounds();
    return mesh;
}

Mesh Extrusion(std::span<const Vec2> outline, float height, float bevel) {
    std::vector<Vec2> points = WithoutRepeats(outline, true);
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        area += Wedge(points[i], points[(i + 1) % points.size()]);
    }
    // A negative area means clockwise, which would turn the normals inward and leave Triangulate
    // without ears.
    if (area < 0) {
        std::ranges::reverse(points);
    }

    const std::vector<Rib> ribs = RibsAlong(points, true);
    Mesh mesh;
    const auto addRing = [&](float y, float tilt) {
        for (const Rib& rib : ribs) {
            // Moving along the mitre insets both sides of a corner equally. With a height of 1 and
            // a bevel of 0.2, the rings go from y 0.3 with no inset to y 0.5 with an inset of 0.2,
            // where the upper lid begins.
            const Vec2 point = rib.Point - rib.Mitre * (bevel * (1 - std::cos(tilt)));
            const Vec2 normal = rib.Normal * std::cos(tilt);
            AddVertex(mesh, {point.x, y, point.y}, {normal.x, std::sin(tilt), normal.y}, {});
        }
    };
    addRing(-height / 2, 0);
    for (int step = 0; step <= (bevel > 0 ? BevelSteps : 0); ++step) {
        const float tilt = Pi / 2 * static_cast<float>(step) / BevelSteps;
        addRing(height / 2 - bevel * (1 - std::sin(tilt)), tilt);
    }
    JoinRings(mesh, ribs.size());
    // The lids bring vertices of their own, so the bottom edge stays sharp. Add also recalculates
    // the bounds that the mapping needs.
    mesh.Add(Lid(ribs, bevel, height / 2, true)).Add(Lid(ribs, 0, -height / 2, false));
    MapUvsFromAbove(mesh);
    return mesh;
}

std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float reach, int steps) {
    const std::vector<Vec2> points = WithoutRepeats(outline, true);
    std::vector<Vec2> rounded;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& corner = points[i];
        const auto toward = [&](Vec2 other) {
            // Stopping at half the side keeps neighbouring curves from crossing: a reach of 0.3 on
            // a side of 0.4 becomes 0.2, and the two curves meet in the middle.
            return glm::mix(corner, other, std::min(reach / glm::distance(corner, other), 0.5f));
        };
        const Vec2 from = toward(points[(i + points.size() - 1) % points.size()]);
        const Vec2 to = toward(points[(i + 1) % points.size()]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            // A quadratic curve that leaves and arrives along the sides, pulled toward the corner
            // without touching it.
            rounded.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
        }
    }
    return rounded;
}

} // namespace engine::shapes
