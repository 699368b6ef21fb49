/*
 * Chooses the picture behind a star: the current theme's, except that an active timer star uses
 * its own setting.
 */
#include "Velkit/GameplayHud/Stars/StarViewConfigs.h"

#include "Velkit/Gameplay/GameplayViewThemeConfigs.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace velkit {

Sprite StarsViewConfigs::GetStarBG(StarBGType /*bgType*/) const {
    return CurrentThemeData().Get<GameplayViewThemeConfigs>().StarBg;
}

Sprite StarTimerViewConfigs::GetStarBG(StarBGType bgType) const {
    return bgType == StarBGType::Active ? StarBG : CurrentThemeData().Get<GameplayViewThemeConfigs>().StarBg;
}

} // namespace velkit
