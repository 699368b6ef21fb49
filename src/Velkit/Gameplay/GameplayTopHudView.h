#pragma once

#include "Velkit/Gameplay/IInGamePanelHandler.h"
#include "Velkit/Theme/ThemeType.h"
#include "Velkit/UI/BaseResourceView.h"
#include "Velkit/UI/Widgets/BaseButton.h"
#include "engine/tween/Tween.h"

namespace velkit {

class BaseLevelView;
class ComboView;
class HudVeil;

struct GameplayTopHudViewRefs : BaseResourceViewRefs {
    /// The part that slides away.
    Ref<ui::Node> TopHud;
    Ref<HudVeil> TopHudBgImg;
    Ref<BaseButton> PauseButton;
    Ref<BaseButton> ThemeButton;
    Ref<AdaptiveText> LevelText;
    Ref<Node> HardIcon;
    Ref<Node> SuperHardIcon;
    Ref<ui::Node> LevelViewContainer;
    Ref<velkit::ComboView> ComboView;
};

/// The top of the HUD: pause, the level's number, the mode's own widget, the theme button and the combo.
class GameplayTopHudView : public BaseResourceView<GameplayTopHudViewRefs> {
public:
    static constexpr float RestingY = -48;
    static constexpr float AwayY = 500;

    void Show(const std::any& model) override;
    void Hide() override;

    /// Makes way for a booster's execution view; `None` brings the HUD back.
    void ToggleTopHud(BoosterType booster);
    void ApplyTheme(ThemeType theme);
    void ShowLevelView();
    void HideLevelView();

private:
    void Initialize() override;
    void InitializeButtons() override;
    void OnClickPauseButton();
    void OnClickThemeButton();

    Ref<IInGamePanelHandler> _inGamePanelHandler;
    BoosterType _lastBooster = BoosterType::None;
    Ref<BaseLevelView> _levelViewObject;
    Tween _slide;
};

void BuildGameplayTopHud(ui::Node& root, GameplayTopHudViewRefs& refs);

} // namespace velkit
