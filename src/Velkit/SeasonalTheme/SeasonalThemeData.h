#pragma once

#include "Velkit/SeasonalTheme/SeasonalThemeType.h"
#include "Velkit/Theme/SubConfigs.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// A picture that belongs to one season.
struct SeasonalThemeSpriteData {
    SeasonalThemeType ThemeType = SeasonalThemeType::Default;
    engine::Sprite Sprite;
};

struct BasePopUpSeasonalThemeConfigs {
    /// The sprite that is laid over a popup's top edge.
    std::string TopDecoration;
};

struct SeasonalThemeMainProperties {
    velkit::BasePopUpSeasonalThemeConfigs BasePopUpSeasonalThemeConfigs;
};

/// The look of one season.
struct SeasonalThemeData {
    explicit SeasonalThemeData(SeasonalThemeType type)
        : ThemeType(type), MainProperties{{"seasons/" + ToLower(NameOf(type))}} {}

    SeasonalThemeType ThemeType;
    SeasonalThemeMainProperties MainProperties;
    SubConfigs Features;

    /// A feature's own record for this season, made once by its constructor `T(SeasonalThemeType)`.
    template <class T> const T& Get() const { return Features.Get<T>(ThemeType); }
};

} // namespace velkit
