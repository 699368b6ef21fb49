#pragma once

/// The sorting orders of everything on the board. Higher is drawn later.
namespace puzzle::BoardOrder {

inline constexpr int Tile = 1;
inline constexpr int TunnelShadow = 2;
inline constexpr int GuideLine = 5;
inline constexpr int ArrowBody = 10;
inline constexpr int ArrowHead = 11;
inline constexpr int ArrowPipe = 12;
inline constexpr int Prop = 20;
inline constexpr int PropText = 21;
inline constexpr int Tunnel = 25;
inline constexpr int TunnelBadge = 26;
inline constexpr int TunnelNumber = 27;
inline constexpr int Particles = 40;
inline constexpr int Coin = 41;

} // namespace puzzle::BoardOrder
