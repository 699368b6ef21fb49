/*
 * Derives the HUD's colours and star sprite from the roles of a theme and its dark or light
 * setting.
 */
#include "Velkit/Gameplay/GameplayViewThemeConfigs.h"

namespace velkit {

// The sprites not listed here keep the defaults from their declarations, the same in each theme.
GameplayViewThemeConfigs::GameplayViewThemeConfigs(const ThemeData& theme)
    : PauseButtonBgColor(theme[Role::Icon]), TopHudBgImg(theme[Role::Background]),
      StarBg(theme.IsDark() ? "hud/star_bg_dark" : "hud/star_bg_light"), BarBg(theme[Role::Faint]),
      MovesHeaderBGColor(Color::Hex(theme.IsDark() ? 0x2850C4 : 0x3A6FF7)),
      MovesCounterInnerColor(Color::Hex(0x323A69)), MovesCounterBorder1Color(theme[Role::Card]),
      MovesCounterBorder2Color(theme[Role::CardLip]), BannerCloseButtonBgColor(theme[Role::Faint]) {}

} // namespace velkit
