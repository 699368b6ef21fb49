#pragma once

#include "Velkit/Theme/ThemeData.h"

namespace velkit {

/// The home page and its map in one theme: `theme.Get<MainMenuViewThemeConfigs>()`.
struct MainMenuViewThemeConfigs {
    explicit MainMenuViewThemeConfigs(const ThemeData& theme)
        : MainMenuBgColor(theme[Role::Sky]), GateBlurColor(Color::Hex(0xB084FF, theme.IsDark() ? 0.3f : 0.26f)),
          GateImg(theme.IsDark() ? "map/gate_wing_dark" : "map/gate_wing_light"),
          GateFillBarBgImg(theme.IsDark() ? theme[Role::Faint] : Color::Hex(0xC2CAEE)),
          GateFillBarImg(BaseButtonConfigs::Of(UIColor::Blue).TopColor.Bottom) {}

    Color MainMenuBgColor;
    Color GateBlurColor;
    /// The left wing.
    Sprite GateImg;
    // The road ahead and the road travelled. They are drawn as panels, so each look is a colour.
    Color GateFillBarBgImg;
    Color GateFillBarImg;
};

} // namespace velkit
