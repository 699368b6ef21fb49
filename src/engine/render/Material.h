#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The surface of a mesh or a line. A plain value: each renderer keeps its own copy.
struct Material {
    /// Multiplied with the renderer's own tint and with the texture.
    Color Tint{1, 1, 1, 1};
    /// Repeats. Along a line, u runs from 0 at its first point to 1 at its last, and v across it.
    Sprite Texture;
    Vec2 TextureScale{1, 1};
    Vec2 TextureOffset{0, 0};
    Blend Blending = Blend::Normal;

    // The rest concerns meshes only.

    /// Lit meshes are shaded from the viewer's upper left and hide each other by depth. Unlit ones
    /// are flat and two-sided, like sprites.
    bool Lit = true;
    /// Strength of the highlight, 0 to 1.
    float Gloss = 0.35f;
    /// Light of its own, multiplied with the EmissionTexture when there is one.
    Color Emission{0, 0, 0, 1};
    Sprite EmissionTexture;
    /// How much of its colour shows: at 0 it is a pale grey of the same lightness, at 1 its full colour. A thing
    /// that is being built fills in with it.
    float Mask = 1;

    bool operator==(const Material&) const = default;
    RECORD_FIELDS(Tint, Texture, TextureScale, TextureOffset, Blending, Lit, Gloss, Emission, EmissionTexture, Mask);
};

} // namespace engine
