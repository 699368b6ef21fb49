#pragma once

#include "Velkit/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace velkit {

/// Pieces that the boosters' and power-ups' animations share. Lengths are in the parent's units: on the board, cells.
namespace BoardEffects {

/// The colours of one kind of magic.
struct Palette {
    Color Main;
    Color Light;
};

inline constexpr Palette Gold{Color::Hex(0xFFA91F), Color::Hex(0xFFD966)};
inline constexpr Palette Violet{Color::Hex(0x8A55F7), Color::Hex(0xFFCB45)};
inline constexpr Palette Electric{Color::Hex(0x2E9BFF), Color::Hex(0x8FE3FF)};

/// Where effects hang: over the board, under the UI, and gone with the game's scene.
Node& Stage();

/// A picture that lies flat on the board. Its node's x and y are the screen's.
SpriteRenderer& AddPicture(Node& parent, Sprite sprite, float size, Vec2 pivot = {0.5f, 0.5f});

/// A bright head with a tail, which sheds sparks as its node moves. The tail is as wide as the node's scale.
ParticleSystem& AddComet(Node& parent, Palette colors);

/// A ring and a burst of sparks, about three units across, that waits for `Play`.
ParticleSystem& AddBurst(Node& parent, Palette colors);

/// Plays a burst once, at a point of the board.
void Burst(Vec3 position, float scale, Palette colors);

} // namespace BoardEffects

} // namespace velkit
