#pragma once

#include <cstdint>

/// The layout of a baked picture, shared by the baker and the game: a Header, then the pixels of
/// each level (premultiplied RGBA, rows from the top), each a Zstandard frame.
namespace engine::artfile {

inline constexpr const char* Extension = ".art";
inline constexpr uint32_t Magic = 0x31545241; // "ART1"
inline constexpr int MaxLevels = 16;
inline constexpr int MaxSide = 2304;

/// The picture at one resolution. Every level is drawn from the vector source, each about 0.7
/// times the size of the one before.
struct Level {
    int32_t Width = 0;
    int32_t Height = 0;
    uint32_t Offset = 0;
    uint32_t ByteCount = 0;
};

struct Header {
    uint32_t Signature = Magic;
    /// In canvas units.
    float Width = 0;
    float Height = 0;
    /// The 9-slice margins: left, top, right, bottom.
    float Border[4] = {};
    int32_t LevelCount = 0;
    Level Levels[MaxLevels];
};

} // namespace engine::artfile
