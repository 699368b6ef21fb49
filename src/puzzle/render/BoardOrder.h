#pragma once

/// The sorting orders of what the board draws around the arrows, whose bodies are at 10.
namespace puzzle::BoardOrder {

inline constexpr int Tile = 1;
inline constexpr int TunnelShadow = 2;
inline constexpr int Tunnel = 25;
inline constexpr int TunnelBadge = 26;
inline constexpr int TunnelNumber = 27;
inline constexpr int Particles = 40;
inline constexpr int Coin = 41;

} // namespace puzzle::BoardOrder
