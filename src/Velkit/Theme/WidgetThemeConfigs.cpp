/*
 * Derives the widgets' colours for one theme from two sources: its palette, and the button schemes
 * that all themes share. The schemes are read through BaseButtonConfigs::Of, and the constructors
 * then mix or pick colours by role.
 */
#include "Velkit/Theme/WidgetThemeConfigs.h"

namespace velkit {
namespace {

struct ShippedButtonConfigs : BaseButtonConfigs {
    ShippedButtonConfigs() { LoadConfig("ButtonColors", ButtonsViewData); }
};

} // namespace

// The reference points into the app's shared configs, so callers get no copy of their own.
const ButtonViewData& BaseButtonConfigs::Of(UIColor color) {
    return AppLocal<ShippedButtonConfigs>().ButtonsViewData.At(color);
}

// Each shadow lies a fifth of the way from the palette's shadow to the button's lip colour: a red
// of 0 against 1 gives 0.2. The alpha is then set back to the palette's, so every button's shadow
// is equally strong within a theme.
BaseButtonThemeConfigs::BaseButtonThemeConfigs(const ThemePalette& palette) {
    const Color shadow = palette[Role::Shadow];
    for (const UIColor color : EnumValues<UIColor>()) {
        // A trace of the button's own colour keeps its shadow from looking dirty.
        const Color tinted = Lerp(shadow, BaseButtonConfigs::Of(color).ShadowColor, 0.2f);
        ButtonsThemeData.Set(color, {tinted.WithAlpha(shadow.a)});
    }
}

PopupViewConfigs::PopupViewConfigs(const ThemePalette& palette) {
    // The loop covers every UIColor, so ButtonColors must hold a scheme for each, even one that no
    // popup uses.
    for (const UIColor color : EnumValues<UIColor>()) {
        const ButtonViewData& scheme = BaseButtonConfigs::Of(color);
        // The heading slab repeats the button's lip and face; only the overlay depends on the
        // theme.
        PopupsViewData.Set(color, {.BaseColor = scheme.ShadowColor,
                                   .BaseShineSoft = scheme.TopColor.Bottom,
                                   .BaseShineSharp = scheme.TopColor.Top,
                                   .OverlayColor = palette[Role::Overlay]});
    }
}

CounterButtonThemeConfigs::CounterButtonThemeConfigs(const ThemePalette& palette)
    : OutterRingImg(palette[Role::Card]), CounterImg(palette[Role::Card]), ProgressBGImg(palette[Role::Faint]),
      NotchImg(palette[Role::CardLip]), BgColor(palette[Role::Inset]), LockedOutterRingImg(palette[Role::Locked]),
      LockedCounterImg(palette[Role::Locked]), LockedBgColor(palette[Role::LockedBottom]) {}

LocalizationThemeConfigs::LocalizationThemeConfigs(const ThemePalette& palette)
    : UnSelectedLanguageButtonColor(palette[Role::Inset]), UnselectedBaseColor(palette[Role::CardLip]),
      UnselectedButtonTextColor(palette[Role::Text]) {}

} // namespace velkit
