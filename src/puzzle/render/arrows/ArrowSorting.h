#pragma once

/// The sorting orders of everything that belongs to an arrow. Higher is drawn later.
namespace puzzle::ArrowSorting {

inline constexpr int GuideLine = 5;
inline constexpr int Body = 10;
inline constexpr int Head = 11;
inline constexpr int Pipe = 12;
inline constexpr int Prop = 20;
inline constexpr int PropText = 21;
inline constexpr int Particles = 40;

} // namespace puzzle::ArrowSorting
