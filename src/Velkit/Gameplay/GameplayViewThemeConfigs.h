#pragma once

#include "Velkit/Theme/ThemeData.h"
#include "engine/render/Sprite.h"

namespace velkit {

/// What the HUD looks like in one theme.
struct GameplayViewThemeConfigs {
    explicit GameplayViewThemeConfigs(const ThemeData& theme);

    /// The tint of the pause button's glyph.
    Color PauseButtonBgColor;
    Sprite ThemeButtonIcon = "common/palette";
    Sprite ColorModeOnButtonIcon = "common/palette";
    Sprite ColorModeOffButtonIcon = "icons/moon";
    /// The veil that keeps the top HUD readable over a zoomed board.
    Color TopHudBgImg;
    Sprite StarBg;
    Color BarBg;
    Color MovesHeaderBGColor;
    Color MovesCounterInnerColor;
    Color MovesCounterBorder1Color;
    Color MovesCounterBorder2Color;
    Color BannerCloseButtonBgColor;
};

} // namespace velkit
