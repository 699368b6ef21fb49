#pragma once

#include "Velkit/Game/Settings/GameSettingsSystem.h"
#include "Velkit/Game/Settings/SwitchToggle.h"
#include "Velkit/UI/BaseResourceView.h"

namespace velkit {

struct GameSettingsToggleButtonRefs : BaseResourceViewRefs {
    GameSettingsType Type = GameSettingsType::Sound;
    /// Strikes the button through while its setting is off.
    Ref<Node> LineObject;
    Ref<ui::Button> Button;
};

/// The square button of one setting.
class GameSettingsToggleButton : public BaseResourceView<GameSettingsToggleButtonRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    void InitializeButtons() override;
    void UpdateLine();
};

struct GameSettingsPanelViewRefs : BaseResourceViewRefs {
    Ref<ui::Button> DebugConsoleButton;
    std::vector<Ref<GameSettingsToggleButton>> ToggleButtons;
    std::vector<Ref<SwitchToggle>> Toggles;
};

/// The switches that the settings popup and the pause popup share.
class GameSettingsPanelView : public BaseResourceView<GameSettingsPanelViewRefs> {
public:
    void Show(const std::any& model = {}) override;

private:
    void InitializeButtons() override;

    int _debugClickCount = 0;
};

} // namespace velkit
