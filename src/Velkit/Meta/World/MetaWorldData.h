#pragma once

#include "Velkit/Kit.h"
#include "engine/render/Sprite.h"

namespace velkit {

NAMED_ENUM(MetaType, Normal, Special);

/// What the screens know of a world.
struct MetaWorldData {
    velkit::MetaType MetaType = MetaType::Normal;
    std::string MetaWorldId;
    std::string MetaWorldName;
    Sprite MetaWorldSprite;
    Color BannerColor = colors::White;
    Color BgTopColor = colors::White;
    Color BgBottomColor = colors::White;

    RECORD_FIELDS(MetaType, MetaWorldId, MetaWorldName, MetaWorldSprite, BannerColor, BgTopColor, BgBottomColor);
};

class BaseMetaWorld;

/// A world that can be put on show.
struct MetaWorldTemplate {
    MetaWorldData WorldData;
    Template<BaseMetaWorld> Create;
};

} // namespace velkit
