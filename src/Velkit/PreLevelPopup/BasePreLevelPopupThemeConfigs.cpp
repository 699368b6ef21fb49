/*
 * Picks one theme's popup colours from the config and finds them by level difficulty.
 */
#include "Velkit/PreLevelPopup/BasePreLevelPopupThemeConfigs.h"

#include "Velkit/Level/LevelTable.h"
#include "Velkit/Theme/ThemeData.h"
#include "Velkit/Theme/ThemeType.h"

#include <map>

namespace velkit {

namespace {
using EntriesByTheme = std::map<ThemeType, std::vector<PreLevelDifficultyViewData>>;
} // namespace

// A theme missing from the config makes at() throw. The entries are copied, since the loaded map
// is gone after this initialiser.
BasePreLevelPopupThemeConfigs::BasePreLevelPopupThemeConfigs(const ThemeData& theme)
    : _entries(LoadConfig<EntriesByTheme>("PreLevelPopupThemeConfigs").at(theme.ThemeType)) {}

const PreLevelDifficultyViewData&
BasePreLevelPopupThemeConfigs::GetPreLevelDifficultyViewData(LevelDifficultyType levelDifficulty) const {
    return EntryForDifficulty(_entries, levelDifficulty);
}

} // namespace velkit
