#include "engine/render/DrawList.h"

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Stroke.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

/// Textures keep their rows from the top, while v counts from the bottom.
Vec2 TextureCoordinates(Vec2 uv, Vec2 scale, Vec2 offset) {
    const Vec2 placed = uv * scale + offset;
    return {placed.x, 1 - placed.y};
}

Vec2 TextureCoordinates(Vec2 uv, const Material& material) {
    return TextureCoordinates(uv, material.TextureScale, material.TextureOffset);
}

void CheckMesh(const Mesh& mesh) {
    const auto fits = [&](size_t count) { return count == 0 || count == mesh.Vertices.size(); };
    const auto [lowest, highest] = std::ranges::minmax(mesh.Indices);
    const size_t perShape = mesh.Shape == Mesh::Topology::Lines ? 2 : 3;
    if (lowest < 0 || highest >= std::ssize(mesh.Vertices) || mesh.Indices.size() % perShape != 0 ||
        !fits(mesh.Normals.size()) || !fits(mesh.Uvs.size()) || !fits(mesh.Colors.size())) {
        throw ArgumentError("the mesh's lists do not match its vertices");
    }
}

/// A material's colour at its mask: a pale grey that follows the lightness only a little, so that what is still to be
/// built reads as a sketch, and a white part as clearly as a coloured one.
Color Masked(Color color, float mask) {
    if (mask >= 1) {
        return color;
    }
    const float lightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const float grey = 0.56f + 0.2f * lightness;
    return Lerp(Color{grey, grey, grey, color.a}, color, mask);
}

/// Writes the vertex of a corner of a plain line, whose uv and last extra are zero. Every corner of a board's lines
/// comes through here each picture, and its fields, of twelve and eight bytes, would take seven stores; copied as the
/// corner's two runs of sixteen bytes, which overlap, they take five. Each run reaches past its field, into one that
/// a later store writes.
void WritePlainCorner(Vertex& vertex, const Stroke::Corner& corner, PackedColor tint) {
    static_assert(offsetof(Vertex, Uv) == 12 && offsetof(Vertex, Tint) == 20 && offsetof(Vertex, Extra) == 24 &&
                  sizeof(Vertex) == 40);
    static_assert(offsetof(Stroke::Corner, Offset) == 12 && offsetof(Stroke::Corner, HalfWidth) == 20 &&
                  sizeof(Stroke::Corner) == 24);
    constexpr size_t Run = 16;
    auto* const to = reinterpret_cast<std::byte*>(&vertex);
    const auto* const from = reinterpret_cast<const std::byte*>(&corner);
    // The position, and the offset's x where the uv's x goes.
    std::memcpy(to, from, Run);
    // The position's z where the tint goes, then the offset and the half width, each where it goes.
    std::memcpy(to + offsetof(Vertex, Tint), from + sizeof(Stroke::Corner) - Run, Run);
    const Vec2 uv{};
    std::memcpy(to + offsetof(Vertex, Uv), &uv, sizeof(uv));
    std::memcpy(to + offsetof(Vertex, Tint), tint.data(), sizeof(tint));
    const float last = 0;
    std::memcpy(to + sizeof(Vertex) - sizeof(last), &last, sizeof(last));
}

} // namespace

void DrawList::DrawStroke(const Stroke& stroke, const Material& material, Color tint, const Gradient& colors) {
    const Color base = tint * material.Tint;
    if (stroke.Corners().empty() || base.a * _state.Alpha <= 0) {
        return;
    }
    const Blend blending = std::exchange(_state.Blending, material.Blending);
    Texture* picture = material.Texture ? &_atlas.Repeating(*material.Texture.Art()) : nullptr;
    const uint32_t first = Begin({.Kind = picture ? Shading::TexturedLine : Shading::Line, .Picture = picture});

    // Every line on the board comes through here each picture, so the loops read only locals.
    const std::span<const Stroke::Corner> corners = stroke.Corners();
    const PackedColor plain = Pack(base);
    Vertex* vertex = AddVertices(corners.size());
    if (!picture && colors.Stops.empty()) {
        // The board's lines are of one colour and untextured: their loop has nothing to decide.
        for (const Stroke::Corner& corner : corners) {
            WritePlainCorner(*vertex++, corner, plain);
        }
    } else {
        const bool isPlain = colors.Stops.empty();
        const Vec2 scale = material.TextureScale;
        const Vec2 offset = material.TextureOffset;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Stroke::Corner& corner = corners[i];
            const float along = stroke.AlongOf(i);
            Vec2 uv;
            if (picture) {
                const float across = corner.HalfWidth > 0 ? corner.Offset.y / corner.HalfWidth : 0;
                uv = TextureCoordinates({along, 0.5f + across / 2}, scale, offset);
            }
            const PackedColor color = isPlain ? plain : PackAfresh(base * colors.Evaluate(along));
            *vertex++ = {corner.Position, uv, color, {corner.Offset, corner.HalfWidth, 0}};
        }
    }
    stroke.WithIndices([&](auto indices) { AddIndices(first, indices); });
    _state.Blending = blending;
}

void DrawList::DrawMesh(const Mesh& mesh, const Material& material, Color tint) {
    const Color base = tint * material.Tint;
    if (mesh.Indices.empty() || base.a * _state.Alpha <= 0) {
        return;
    }
    CheckMesh(mesh);
    if (mesh.Shape == Mesh::Topology::Lines) {
        DrawHairlines(mesh, material, tint);
        return;
    }

    const auto saved = Save();
    SetBlend(material.Blending);
    const auto textureOf = [&](Sprite sprite) { return sprite ? &_atlas.Repeating(*sprite.Art()) : nullptr; };
    const bool lit = material.Lit && !mesh.Normals.empty();
    Surface surface{.Picture = textureOf(material.Texture)};
    surface.Kind = lit ? Shading::Lit : surface.Picture ? Shading::Textured : Shading::Solid;
    surface.Opaque = !surface.Picture && IsOpaque(base) &&
                     std::ranges::all_of(mesh.Colors, [](const Color& color) { return color.a >= 1; });
    if (lit) {
        surface.EmissionPicture = textureOf(material.EmissionTexture);
        surface.Emission = Pack(material.Emission);
    }

    // Normals go by the cofactors, which stay true under an uneven scale and exist when it is zero.
    const Mat4& world = _state.Transform;
    const Vec3 x(world[0]);
    const Vec3 y(world[1]);
    const Vec3 z(world[2]);
    const bool isMirrored = glm::dot(x, glm::cross(y, z)) < 0;
    const glm::mat3 normalToView = glm::transpose(glm::mat3(_view.Right, _view.Up, _view.Forward)) *
                                   glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) *
                                   (isMirrored ? -1.0f : 1.0f);
    const float size = std::max({glm::length(normalToView[0]), glm::length(normalToView[1]), 1e-30f});

    const uint32_t first = Begin(surface);
    const PackedColor plain = Pack(Masked(base, material.Mask));
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        _frame.Vertices.push_back({
            Vec3(world * Vec4(mesh.Vertices[i], 1)),
            TextureCoordinates(mesh.Uvs.empty() ? Vec2() : mesh.Uvs[i], material),
            mesh.Colors.empty() ? plain : PackAfresh(Masked(base * mesh.Colors[i], material.Mask)),
            lit ? Vec4(normalToView * mesh.Normals[i] / size, material.Gloss) : Vec4(),
        });
    }
    AddIndices(first, std::span(mesh.Indices));
    if (isMirrored) {
        std::ranges::reverse(std::span(_frame.Indices).last(mesh.Indices.size()));
    }
}

void DrawList::DrawHairlines(const Mesh& mesh, const Material& material, Color tint) {
    const auto pointAt = [&](size_t i) { return Vec3(_state.Transform * Vec4(mesh.Vertices[mesh.Indices[i]], 1)); };
    Stroke stroke;
    for (size_t i = 0; i < mesh.Indices.size(); i += 2) {
        const Vec3 ends[] = {pointAt(i), pointAt(i + 1)};
        const float scale = _view.PixelsPerUnitAt(ends[0]);
        stroke.Build(ends, {.StartWidth = 1 / scale, .EndWidth = 1 / scale}, _view, scale);
        DrawStroke(stroke, material, tint, {});
    }
}

} // namespace engine
