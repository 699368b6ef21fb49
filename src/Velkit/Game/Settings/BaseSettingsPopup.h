#pragma once

#include "Velkit/Game/Settings/GameSettingsPanelView.h"
#include "Velkit/UI/BasePopUpView.h"
#include "Velkit/UI/Widgets.h"

namespace velkit {

/// What the settings popup and the pause popup both show.
struct BaseSettingsPopupRefs : BasePopUpViewRefs {
    Ref<velkit::GameSettingsPanelView> GameSettingsPanelView;
    Ref<ui::Button> ThemeSelectionButton;
    Ref<AdaptiveText> ThemeColorText;
    Ref<AdaptiveText> VersionText;
};

/// Shows the switches, and writes the theme's name and the version.
void ShowSharedSettings(BaseSettingsPopupRefs& refs);
void OpenThemeSelection();

namespace widgets {

/// The switches and the theme's row. Returns the sunken list, to which more rows can be added.
ui::Node& SettingsPanel(ui::Node& body, BaseSettingsPopupRefs& refs);
/// A row of that list which leads to a chooser; its button's label names the current choice.
BaseButton& ChoiceRow(Node& list, std::string_view name, Sprite glyph, const TextData& text);
/// The small print, which is also the hidden way to the debug console.
void VersionLine(Node& parent, BaseSettingsPopupRefs& refs);

} // namespace widgets
} // namespace velkit
