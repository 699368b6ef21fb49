/*
 * Fills in what the settings and pause popups have in common and opens the theme chooser. The
 * theme's name is written on showing and again after each switch change.
 */
#include "Velkit/Game/Settings/BaseSettingsPopup.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Utility/BuildRuntimeInfo.h"

namespace velkit {

void ShowSharedSettings(BaseSettingsPopupRefs& refs) {
    refs.GameSettingsPanelView->Show();
    if (const auto* build = BuildRuntimeInfo::Instance()) {
        refs.VersionText->SetText(fmt::format("v{} ({})", build->Version, build->BuildId));
    }

    // Captures the label's reference by value, since the subscriptions below keep using this
    // function object after the call has returned.
    const auto nameTheme = [label = refs.ThemeColorText] { label->SetText(Systems().ThemeSystem().GetThemeNameKey()); };
    nameTheme();
    for (const auto& toggle : refs.GameSettingsPanelView->Refs().Toggles) {
        // The cast throws if a switch component sits on a node that is not a ui::Toggle.
        dynamic_cast<ui::Toggle&>(toggle->GetNode()).OnValueChanged.Subscribe(*refs.ThemeColorText, [nameTheme](bool) {
            nameTheme();
        });
    }
}

void OpenThemeSelection() {
    Systems().UISystem().ShowView({Views::ThemeSelectionPopupView});
}

} // namespace velkit
