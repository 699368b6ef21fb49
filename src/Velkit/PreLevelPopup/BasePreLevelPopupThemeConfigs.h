#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "Velkit/Typography/FontStroke.h"
#include "Velkit/UI/UIColor.h"

#include <vector>

namespace velkit {

struct ThemeData;

/// The colours of a popup that stands before a level of one difficulty.
struct PreLevelDifficultyViewData {
    LevelDifficultyType LevelDifficulty = LevelDifficultyType::Normal;
    UIColor Color = UIColor::Blue;
    engine::Color BgColor{};
    FontStroke HeaderTextStroke = FontStroke::None;

    RECORD_FIELDS(LevelDifficulty, Color, BgColor, HeaderTextStroke);
};

/// Colours the power-up popup and the replay popup by difficulty: `theme.Get<BasePreLevelPopupThemeConfigs>()`.
class BasePreLevelPopupThemeConfigs {
public:
    explicit BasePreLevelPopupThemeConfigs(const ThemeData& theme);

    /// The last entry of that difficulty holds. Throws when there is none.
    const PreLevelDifficultyViewData& GetPreLevelDifficultyViewData(LevelDifficultyType levelDifficulty) const;

private:
    std::vector<PreLevelDifficultyViewData> _entries;
};

} // namespace velkit
