#pragma once

#include "Velkit/Theme/ThemePalette.h"
#include "Velkit/Typography/FontStroke.h"
#include "Velkit/UI/UIColor.h"

namespace velkit {

/// A vertical gradient.
struct FaceColors {
    Color Top;
    Color Bottom;

    RECORD_FIELDS(Top, Bottom);
};

/// One colour scheme of a button.
struct ButtonViewData {
    FaceColors TopColor;
    /// The gloss across the top of the face.
    Color ShineTop = colors::White.WithAlpha(0.22f);
    /// The hairline where the face meets the lip.
    Color ShineBottom = colors::White.WithAlpha(0.1f);
    /// The lower end of the lip.
    Color ShadowBottom;
    /// The lip.
    Color ShadowColor;
    Color SubTextColor;
    velkit::FontStroke FontStroke = FontStroke::None;
    Color GlowColor;
    Color CoinShadowColor;

    RECORD_FIELDS(TopColor, ShineTop, ShineBottom, ShadowBottom, ShadowColor, SubTextColor, FontStroke, GlowColor,
                  CoinShadowColor);
};

/// The colour schemes, which are the same in both themes.
struct BaseButtonConfigs {
    OrderedMap<UIColor, ButtonViewData> ButtonsViewData;

    /// The scheme as assets/config/ButtonColors.json gives it.
    static const ButtonViewData& Of(UIColor color);
};

struct ButtonThemeData {
    Color ShadowColor;
};

/// The soft shadow under a button of each colour.
struct BaseButtonThemeConfigs {
    explicit BaseButtonThemeConfigs(const ThemePalette& palette);

    OrderedMap<UIColor, ButtonThemeData> ButtonsThemeData;
};

/// The colours of a popup's heading slab and backdrop.
struct PopupViewData {
    /// The lip.
    Color BaseColor;
    /// The bottom of the face.
    Color BaseShineSoft;
    /// The top of the face.
    Color BaseShineSharp;
    Color OverlayColor;
};

struct PopupViewConfigs {
    explicit PopupViewConfigs(const ThemePalette& palette);

    OrderedMap<UIColor, PopupViewData> PopupsViewData;
};

/// A round event button with a counter under it. Its shapes are drawn as panels, so each look is a colour.
struct CounterButtonThemeConfigs {
    explicit CounterButtonThemeConfigs(const ThemePalette& palette);

    Color OutterRingImg;
    Color CounterImg;
    Color ProgressBGImg;
    Color NotchImg;
    Color BgColor;
    Color LockedOutterRingImg;
    Color LockedCounterImg;
    Color LockedBgColor;
};

/// The language buttons that are not selected.
struct LocalizationThemeConfigs {
    explicit LocalizationThemeConfigs(const ThemePalette& palette);

    Color UnSelectedLanguageButtonColor;
    Color UnselectedBaseColor;
    Color UnselectedButtonTextColor;
};

} // namespace velkit
