#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/SeasonalTheme/SeasonalThemeType.h"
#include "Velkit/Warning/WarningType.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// What chooses a warning's icon: the season, or the amount at risk.
NAMED_ENUM(WarningMode, Default, Incremental);

/// One kind of warning, as assets/config/WarningSystem.json gives it.
struct WarningData {
    struct Icon {
        SeasonalThemeType ThemeType = SeasonalThemeType::Default;
        engine::Sprite Sprite;

        RECORD_FIELDS(ThemeType, Sprite);
    };

    /// How it is put in one context.
    struct Wording {
        std::vector<Icon> Icons;
        /// Its share of the description, such as "a life".
        TextData Text;

        RECORD_FIELDS(Icons, Text);
    };

    velkit::WarningMode WarningMode = WarningMode::Default;
    velkit::WarningType WarningType = WarningType::Streak;
    /// Larger is shown first.
    int Priority = 0;
    Wording Basic;
    Wording LevelComplete;

    const Wording& In(WarningContext context) const {
        return context == WarningContext::LevelComplete ? LevelComplete : Basic;
    }
    const TextData& GetWarningTextData(WarningContext context) const { return In(context).Text; }
    const std::string& GetWarningText(WarningContext context) const { return In(context).Text.Text; }

    RECORD_FIELDS(WarningMode, WarningType, Priority, Basic, LevelComplete);
};

/// What a warning panel lists, and the sentence that names it all.
struct WarningViewData {
    std::vector<WarningData> Warnings;
    std::string Text;
};

} // namespace velkit
