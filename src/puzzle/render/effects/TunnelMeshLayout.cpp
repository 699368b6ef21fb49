/*
 * Builds two tunnels, an elbow and a U, from generated meshes. A spine, a row of points on the
 * level plane, drives the rest: the tube is swept along it, the collars sit on its ends, the
 * markers are taken from it and the bulge travels over it. The two public functions differ in
 * spine and shadow and hand both to a shared builder, which creates the nodes, fills in the
 * TunnelMesh component and sets up its animator.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "puzzle/render/BoardOrder.h"
#include "puzzle/render/effects/TunnelMesh.h"

namespace puzzle {
namespace {

constexpr float PipeRadius = 0.35f;
constexpr float BendRadius = 0.5f;
constexpr int BendSteps = 10;
constexpr float ShadowSize = 2.5f;
constexpr float BupSeconds = 0.22f;
/// Multiplied with the theme's material; the collars keep its full colour.
constexpr Color PipeShade = Color::Hex(0xC2A8F8);

/// The line along the middle of a pipe, from one mouth to the other.
using Spine = std::vector<Vec3>;

/// Appends an arc about `centre`, anticlockwise from one angle to the other.
void AddBend(Spine& spine, Vec3 centre, float fromDegrees, float toDegrees) {
    // Ten steps go to a quarter turn: 90 degrees give 11 points and 180 give 21, both ends
    // included. The sweep must round to at least one quarter, since `share` divides by the step
    // count.
    const int steps = RoundToInt((toDegrees - fromDegrees) / 90.0f) * BendSteps;
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float angle = Lerp(fromDegrees, toDegrees, share) * DegreesToRadians;
        spine.push_back(centre + Vec3{std::cos(angle), 0.0f, std::sin(angle)} * BendRadius);
    }
}

Mesh Tube(const Spine& spine) {
    constexpr int Sides = 24;
    Mesh tube;
    const int last = static_cast<int>(spine.size()) - 1;
    for (int ring = 0; ring <= last; ++ring) {
        // The tangent blends the segments before and after the ring. At the first and last ring
        // one of them is a zero vector, so this counts on Normalized returning zero for it.
        const Vec3 along = Normalized(spine[ring] - spine[std::max(ring - 1, 0)]) +
                           Normalized(spine[std::min(ring + 1, last)] - spine[ring]);
        // A spine running straight up would make this product zero, so spines must stay off the
        // vertical.
        const Vec3 across = Normalized(glm::cross(axis::Up, along));
        for (int side = 0; side < Sides; ++side) {
            const float angle = 2.0f * Pi * static_cast<float>(side) / Sides;
            const Vec3 normal = axis::Up * std::cos(angle) + across * std::sin(angle);
            tube.Vertices.push_back(spine[ring] + normal * PipeRadius);
            tube.Normals.push_back(normal);
            if (ring < last) {
                const int here = ring * Sides + side;
                // The modulo closes the ring: side 23 joins side 0, with no doubled vertices at a
                // seam.
                const int beside = ring * Sides + (side + 1) % Sides;
                tube.Indices.insert(tube.Indices.end(),
                                    {here, here + Sides, beside, beside, here + Sides, beside + Sides});
            }
        }
    }
    return tube;
}

/// The rounded ring on a mouth.
Mesh Collar(Vec3 mouth, Vec3 inner) {
    // Pairs of radius and height, with the mouth at height 0: the ring reaches 0.3 back over the
    // pipe and 0.04 beyond it. Both ends lie at radius 0, so the shape also covers the open end of
    // the tube.
    const std::array<Vec2, 10> profile{{{0.0f, -0.3f},
                                        {0.39f, -0.3f},
                                        {0.43f, -0.28f},
                                        {0.455f, -0.24f},
                                        {0.46f, -0.19f},
                                        {0.46f, -0.07f},
                                        {0.455f, -0.02f},
                                        {0.43f, 0.02f},
                                        {0.39f, 0.04f},
                                        {0.0f, 0.04f}}};
    return shapes::Lathe(profile).Rotate(FromToRotation(axis::Up, mouth - inner)).Move(mouth).Paint(colors::White);
}

// Needs at least two points, as a collar takes its direction from the mouth and the point next to
// it. The tube is painted before the collars are added, or they would take its shade too.
Mesh Pipe(const Spine& spine) {
    Mesh pipe =
        Tube(spine).Paint(PipeShade).Add(Collar(spine.front(), spine[1])).Add(Collar(spine.back(), spine.end()[-2]));
    pipe.RecalculateBounds();
    return pipe;
}

Node& Marker(Node& parent, std::string name, Vec3 position) {
    Node& marker = parent.AddChild(std::move(name));
    marker.SetLocalPosition(position);
    return marker;
}

Node& AddSolid(TunnelMesh& tunnel, Node& parent, std::string name, Mesh mesh) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSortingOrder(BoardOrder::Tunnel);
    tunnel.PipeRenderers.emplace_back(renderer);
    return renderer.GetNode();
}

void AddBadge(TunnelMesh& tunnel, Node& root) {
    Node& badge = root.AddChild("Badge");
    // Lays the badge flat, which turns the number's local z of -0.01 into a height of 0.01 above
    // it.
    badge.SetLocalEuler({90.0f, 0.0f, 0.0f});
    badge.Add<SpriteRenderer>("board/tunnel_badge", Vec2(0.82f)).SetSortingOrder(BoardOrder::TunnelBadge);
    auto& number =
        Marker(badge, "Capacity", {0.0f, 0.03f, -0.01f}).Add<WorldText>("", TextStyle{.Size = 0.5f, .Wrap = false});
    number.SetBox({0.52f, 0.7f});
    number.SetTint(Color::Hex(0x4A24A0));
    number.SetSortingOrder(BoardOrder::TunnelNumber);
    tunnel.Badge = badge;
    tunnel.CapacityText = number;
}

/// The pipe swallows: a bulge runs along it.
Clip Bup(TunnelMesh& tunnel, Node& pipe, Node& bulge, const Spine& spine) {
    // Time first holds the distance covered and is then scaled so that the last key falls on
    // BupSeconds, which keeps the speed even over long and short segments. On the elbow, about
    // 2.38 long, the first leg of 0.8 takes 0.074 of the 0.22 seconds.
    Keyframes way;
    float length = 0.0f;
    for (size_t i = 0; i < spine.size(); ++i) {
        length += i > 0 ? glm::distance(spine[i - 1], spine[i]) : 0.0f;
        way.push_back({length, spine[i], Ease::Linear});
    }
    for (Keyframe& key : way) {
        key.Time *= BupSeconds / length;
    }
    // The bulge is a child of the pipe, whose mesh follows the same spine, so spine points serve
    // as its local positions. The scales end where they began, because "Idle" has no clip that
    // would restore them.
    return Clip()
        .Move(bulge, way)
        .Scale(bulge, {{0, 0}, {BupSeconds * 0.25f, 1}, {BupSeconds * 0.75f, 1}, {BupSeconds, 0}})
        .Scale(pipe, {{0, 1}, {0.1f, 1.06}, {BupSeconds, 1}})
        .Event(0.08f, [&tunnel] { tunnel.PlayBupTextAnimation(); });
}

Clip Rattle(Node& pipe) {
    return Clip()
        .Move(pipe, {{0, {0, 0, 0}},
                     {0.05f, {0.08, 0, -0.08}},
                     {0.12f, {-0.06, 0, 0.06}},
                     {0.2f, {0.03, 0, -0.03}},
                     {0.3f, {0, 0, 0}}})
        .Scale(pipe, {{0, 1}, {0.06f, 0.94}, {0.3f, 1, Ease::OutBack}});
}

TunnelMesh& CreateTunnelMesh(Node& parent, const Spine& spine, Sprite shadow, Vec2 shadowPivot) {
    return Instantiate<TunnelMesh>(parent, "TunnelMesh", [&](Node& root, TunnelMesh& tunnel) {
        tunnel.TunnelShadow = root.AddChild("Shadow").Add<SpriteRenderer>(shadow, Vec2(ShadowSize));
        tunnel.TunnelShadow->SetPivot(shadowPivot);
        tunnel.TunnelShadow->SetSortingOrder(BoardOrder::TunnelShadow);

        // Pipe, bulge and markers turn with this node. The shadow and the badge hang from the
        // root, so they do not.
        Node& turned = root.AddChild("Mesh");
        tunnel.MeshTransform = turned;
        tunnel.BupAnimationPoint = Marker(turned, "BupPoint", spine.front());
        tunnel.ReverseBupAnimationPoint = Marker(turned, "ReverseBupPoint", spine.back());
        // The elbow has 13 points, so this takes index 6, halfway round the bend: about (0.15, 1,
        // 0.15) with the lift.
        tunnel.BadgeAnchor = Marker(turned, "BadgeAnchor", spine[spine.size() / 2] + axis::Up);

        Node& pipe = AddSolid(tunnel, turned, "Pipe", Pipe(spine));
        Node& bulge = AddSolid(tunnel, pipe, "Bulge", shapes::Sphere(0.48f).Paint(PipeShade));
        // Keeps the bulge hidden until a Bup clip scales it up.
        bulge.SetLocalScale(0.0f);
        AddBadge(tunnel, root);

        const Spine backward(spine.rbegin(), spine.rend());
        tunnel.TunnelAnimator =
            root.Add<Animator>()
                .AddState("Idle")
                .AddState(TunnelMesh::BupAnimationClip, Bup(tunnel, pipe, bulge, spine), {.Then = "Idle"})
                .AddState(TunnelMesh::BupReverseAnimationClip, Bup(tunnel, pipe, bulge, backward), {.Then = "Idle"})
                .AddState(TunnelMesh::WrongHitImpactAnimationClip, Rattle(pipe), {.Then = "Idle"});
    });
}

} // namespace

TunnelMesh& CreateElbowTunnelMesh(Node& parent) {
    // The bend runs from (0, 0, 0.5) to (0.5, 0, 0), so both straight legs are 0.8 long and meet
    // it without a kink.
    Spine spine{{0.0f, 0.0f, 1.3f}};
    AddBend(spine, {BendRadius, 0.0f, BendRadius}, 180.0f, 270.0f);
    spine.emplace_back(1.3f, 0.0f, 0.0f);
    return CreateTunnelMesh(parent, spine, "board/tunnel_elbow_shadow", {0.3f, 0.3f});
}

TunnelMesh& CreateUShapeTunnelMesh(Node& parent) {
    Spine spine{{-0.5f, 0.0f, 0.8f}};
    AddBend(spine, {0.0f, 0.0f, 0.0f}, 180.0f, 360.0f);
    spine.emplace_back(0.5f, 0.0f, 0.8f);
    return CreateTunnelMesh(parent, spine, "board/tunnel_u_shadow", {0.5f, 0.5f});
}

} // namespace puzzle
