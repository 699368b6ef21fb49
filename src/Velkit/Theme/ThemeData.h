#pragma once

#include "Velkit/Theme/SubConfigs.h"
#include "Velkit/Theme/ThemeGameProperties.h"
#include "Velkit/Theme/ThemeTextType.h"
#include "Velkit/Theme/ThemeType.h"
#include "Velkit/Theme/WidgetThemeConfigs.h"

namespace velkit {

struct ThemeTextData {
    ThemeTextType TextType = ThemeTextType::None;
    Color TextColor;
};

/// A picture that belongs to one theme.
struct ThemeSpriteData {
    velkit::ThemeType ThemeType = ThemeType::Light;
    engine::Sprite Sprite;
};

/// What the shared widgets look like in one theme. All of it follows from the palette.
struct ThemeMainProperties {
    explicit ThemeMainProperties(const ThemePalette& palette);

    OrderedMap<ThemeTextType, ThemeTextData> TextsData;
    BaseButtonThemeConfigs ButtonThemeConfigs;
    CounterButtonThemeConfigs CounterButtonConfig;
    velkit::PopupViewConfigs PopupViewConfigs;
    velkit::LocalizationThemeConfigs LocalizationThemeConfigs;
    Color ButtonShadowColor;
    Color ShadowColor;
    Color PopupBG;
    Color PopupTopShine;
    Color PopupBottomShine;
    Color PopupOverlayColor;
    Color TextColor;
    Color SubTextColor;
    Color TopCounterBg;
    // The backdrop of the board, at rest and while a booster waits for its target.
    Color BgDefaultMaterial;
    Color BgSelectedMaterial;

    // The game menu: its bar, its selected tab and its icons.
    Color GMBarImage;
    Color GMButtonSelectedImg;
    Color GMDefaultIconColor;
};

/// One theme, from assets/config/Theme<Name>.json.
struct ThemeData {
    static ThemeData Load(velkit::ThemeType type);

    velkit::ThemeType ThemeType;
    ThemePalette Palette;
    ThemeMainProperties MainProperties;
    ThemeGameProperties GameProperties;
    SubConfigs Features;

    void Initialize() { GameProperties.Initialize(); }

    Color operator[](Role role) const { return Palette[role]; }
    bool IsDark() const { return ThemeType == ThemeType::Dark; }

    /// A feature's own record for this theme, made once by its constructor `T(const ThemeData&)`.
    template <class T> const T& Get() const { return Features.Get<T>(*this); }
};

} // namespace velkit
