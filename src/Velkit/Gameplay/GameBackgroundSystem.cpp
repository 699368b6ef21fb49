/*
 * Keeps the backdrop in the current theme's colours. ApplyTheme stores both colours and paints the
 * default one, whether it is called for a change of theme, new references or the start of a level.
 */
#include "Velkit/Gameplay/GameBackgroundSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Gameplay/GameBackgroundRefs.h"
#include "Velkit/Theme/ThemeSystem.h"

namespace velkit {

void GameBackgroundSystem::Initialize() {
    Systems().ThemeSystem().StateSubscription().Subscribe(*this);
}

void GameBackgroundSystem::InitializeRefs(GameBackgroundRefs& refs) {
    // Must come before ApplyTheme, because Paint does nothing without the references.
    _bgRefs = refs;
    ApplyTheme(Systems().ThemeSystem().CurrentTheme());
}

void GameBackgroundSystem::LevelStart() {
    ApplyTheme(Systems().ThemeSystem().CurrentTheme());
}

void GameBackgroundSystem::ApplyTheme(ThemeType theme) {
    const ThemeMainProperties& look = Systems().ThemeSystem().GetThemeProperty(theme).MainProperties;
    _currDefaultMaterial = look.BgDefaultMaterial;
    _currSelectedMaterial = look.BgSelectedMaterial;
    SetBGToDefault();
}

void GameBackgroundSystem::Paint(Color color) {
    // Without references the colours are still stored, and InitializeRefs paints them later.
    if (_bgRefs) {
        _bgRefs->Backdrop->SetBackground(color);
    }
}

} // namespace velkit
