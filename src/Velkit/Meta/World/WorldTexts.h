#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/Meta/World/MetaWorldData.h"

namespace velkit {

/// A world's name in the player's language. The config names it by a text key; any other name stands as it is.
inline std::string WorldName(const MetaWorldData& world) {
    const auto key = ParseEnum<LocalizedTextKeys>(world.MetaWorldName);
    return key ? Localized(*key) : world.MetaWorldName;
}

/// "2. Shell Beach", for the world at this place in the order.
inline std::string NumberedWorldName(int index, const MetaWorldData& world) {
    return fmt::format("{}. {}", index + 1, WorldName(world));
}

} // namespace velkit
