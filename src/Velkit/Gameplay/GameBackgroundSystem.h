#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Theme/IThemeState.h"

namespace velkit {

class GameBackgroundRefs;

/// Colours the backdrop of the board for the theme, and dims it while a booster waits for its target.
class GameBackgroundSystem : public Object, public IModule, public IThemeState {
public:
    void Initialize() override;
    void LevelStart() override;
    void ApplyTheme(ThemeType theme) override;

    void InitializeRefs(GameBackgroundRefs& refs);
    void SetBGToDefault() { Paint(_currDefaultMaterial); }
    void SetBGToSelectedState() { Paint(_currSelectedMaterial); }

private:
    void Paint(Color color);

    Color _currDefaultMaterial;
    Color _currSelectedMaterial;
    Ref<GameBackgroundRefs> _bgRefs;
};

} // namespace velkit
