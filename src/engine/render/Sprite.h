#pragma once

#include "engine/core/Record.h"

#include <string>
#include <string_view>

namespace engine {

struct SpriteArt;

/// The margins of a 9-sliced sprite that keep their size, in canvas units.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// A picture from assets/art, named "<folder>/<name>". As cheap to copy as a pointer; its pixels
/// are read only when it is first drawn.
class Sprite {
public:
    /// No picture. Drawn, it is plain white.
    Sprite() = default;
    /// Throws `AssetError` when there is no such art. An empty name gives no picture.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool Exists(std::string_view name);

    const std::string& Name() const;
    /// The size it was drawn at, in canvas units.
    Vec2 Size() const;
    SpriteBorder Border() const;
    bool HasBorder() const;

    const SpriteArt* Art() const { return _art; }
    explicit operator bool() const { return _art != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteArt* _art = nullptr;
};

/// In JSON a sprite is its name.
template <> struct JsonForm<Sprite> {
    static void Read(const Json& json, Sprite& sprite, ReadOptions options);
    static Json Write(const Sprite& sprite, WriteOptions) { return sprite.Name(); }
};

} // namespace engine
