#pragma once

#include "Velkit/Game/GameType.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/LevelType.h"

#include <string>
#include <vector>

namespace velkit {

/// A catalogue in assets/levels/, and the persisted variables that count the player's way through it.
struct CatalogueConfig {
    std::string CatalogueID;
    std::string CurrentLevelKey;
    std::string PreDefinedLevelKey;
    /// Its folder, when that is not named after the id.
    std::string Folder;

    RECORD_FIELDS(CatalogueID, CurrentLevelKey, PreDefinedLevelKey, Folder);
};

/// Chooses the level mode, and lists the catalogues that it can play.
struct LevelSystemConfig {
    velkit::LevelType LevelType = velkit::LevelType::Star;
    GameType DefaultGameToLoad = GameType::Quivarn;
    /// The first is played unless the mode's settings name another.
    std::vector<CatalogueConfig> Catalogues;

    RECORD_FIELDS(LevelType, DefaultGameToLoad, Catalogues);
};

} // namespace velkit
