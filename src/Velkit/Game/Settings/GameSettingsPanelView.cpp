/*
 * Keeps the setting switches of a panel in step with the systems behind them. Showing the panel
 * shows its buttons and toggles again, and each button redraws its strike-through line then and
 * after a tap. The toggles are initialized once with the panel's own buttons.
 */
#include "Velkit/Game/Settings/GameSettingsPanelView.h"

#include "Velkit/Configurations/Systems.h"
#include "engine/ui/Button.h"

namespace velkit {

void GameSettingsToggleButton::Show(const std::any& model) {
    BaseResourceView::Show(model);
    UpdateLine();
}

void GameSettingsToggleButton::InitializeButtons() {
    // The feedback comes last, so that switching it off is already silent.
    _viewRefs.Button->OnClick.Subscribe(*this, [this] {
        Systems().GameSettingsSystem().UpdateSettings(_viewRefs.Type);
        UpdateLine();
        PlayButtonImpact();
    });
}

void GameSettingsToggleButton::UpdateLine() {
    // The line is the inverse of the setting: sound on gives an inactive line, sound off an active
    // one.
    _viewRefs.LineObject->SetActive(!Systems().GameSettingsSystem().GetCurrentSettings(_viewRefs.Type));
}

void GameSettingsPanelView::Show(const std::any& model) {
    BaseResourceView::Show(model);
    _debugClickCount = 0;
    for (const auto& button : _viewRefs.ToggleButtons) {
        button->Show();
    }
    for (const auto& toggle : _viewRefs.Toggles) {
        toggle->Show();
    }
}

void GameSettingsPanelView::InitializeButtons() {
    constexpr int TapsToOpenConsole = 10;
    _viewRefs.DebugConsoleButton->OnClick.Subscribe(*this, [this] {
        // The tenth tap since the panel was shown fires and restarts the count, so twenty taps
        // fire twice.
        if (++_debugClickCount >= TapsToOpenConsole) {
            _debugClickCount = 0;
            Systems().GameSettingsSystem().DebugConsoleRequested.Fire();
        }
    });
    for (const auto& toggle : _viewRefs.Toggles) {
        toggle->Initialize();
    }
}

} // namespace velkit
