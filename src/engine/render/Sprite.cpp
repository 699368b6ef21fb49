/*
 * Looks a sprite's art up by name when it is constructed, and afterwards answers from the shared
 * entry it points to. Without art, the name is empty and the size and border are zero. Reading
 * from JSON goes through the same lookup.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Errors.h"
#include "engine/render/SpriteArt.h"

namespace engine {

Sprite::Sprite(std::string_view name) {
    if (name.empty()) {
        return;
    }
    _art = SpriteArt::Find(name);
    if (!_art) {
        throw AssetError(fmt::format("the asset art/{}.svg is missing", name));
    }
}

bool Sprite::Exists(std::string_view name) {
    return SpriteArt::Find(name) != nullptr;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _art ? _art->Name : none;
}

Vec2 Sprite::Size() const {
    return _art ? Vec2(_art->Info.Width, _art->Info.Height) : Vec2(0, 0);
}

SpriteBorder Sprite::Border() const {
    if (!_art) {
        return {};
    }
    const float* border = _art->Info.Border;
    return {border[0], border[1], border[2], border[3]};
}

bool Sprite::HasBorder() const {
    const SpriteBorder border = Border();
    return border.Left + border.Top + border.Right + border.Bottom > 0;
}

void JsonForm<Sprite>::Read(const Json& json, Sprite& sprite, ReadOptions options) {
    const auto name = FromJson<std::string>(json);
    // Checked even under CheckOnly, and before the assignment, so an unknown name is reported as a
    // JsonError and leaves the sprite as it was.
    if (!name.empty() && !Sprite::Exists(name)) {
        throw JsonError(fmt::format("there is no sprite {}", name));
    }
    if (!options.CheckOnly) {
        sprite = name;
    }
}

} // namespace engine
