#pragma once

#include "Velkit/Kit.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// How one avatar, frame or badge looks.
struct ProfileAssetVisual {
    int Id = 0;
    engine::Sprite Sprite;
    engine::Color Color = colors::White;

    RECORD_FIELDS(Id, Sprite, Color);
};

/// A player's whole look.
struct ProfileVisualData {
    ProfileAssetVisual Avatar;
    ProfileAssetVisual Frame;
    ProfileAssetVisual Badge;
};

} // namespace velkit
