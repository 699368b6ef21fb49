/*
 * Lays out the rows that the settings and pause popups share, and stores their parts for the code
 * that fills them. Some references go to the popup's refs and others to those of the nested
 * switches panel. SettingsPanel must therefore run before VersionLine, which puts its button into
 * the panel it created.
 */
#include "Velkit/Game/Settings/BaseSettingsPopup.h"

namespace velkit::widgets {
namespace {

// The type names both nodes: Sound gives a root called "SoundSetting" with a button called "Sound"
// inside.
GameSettingsToggleButton& SettingButton(Node& parent, GameSettingsType type, Sprite glyph, Key caption) {
    return Instantiate<GameSettingsToggleButton, ui::Node>(
        parent, NameOf(type) + "Setting", [&](ui::Node& root, GameSettingsToggleButton& view) {
            root.Wide(300).AsColumn({.Gap = space::Tight});
            auto& button = IconButton(root, NameOf(type), glyph, UIColor::Blue, 208);
            Caption(root, caption).FillWidth();

            // A grey slab stretched over the blue button, with the same glyph, paler, and a red
            // slash. It is handed to the view as LineObject, so the off look can be switched as
            // one node.
            auto& off = AddSlab(button, UIColor::Grey, {.Radius = 60, .Lip = 16, .Shadow = false}).Stretch();
            Picture(off.Face(), glyph, 116).SetAlpha(0.75f);
            Picture(off.Face(), "icons/slash", 150).SetTint(BaseButtonConfigs::Of(UIColor::Red).TopColor.Bottom);

            view.Refs().Type = type;
            view.Refs().Button = button;
            view.Refs().LineObject = off;
        });
}

} // namespace

ui::Node& SettingsPanel(ui::Node& body, BaseSettingsPopupRefs& refs) {
    // Set inside the builder below and used after it, so Instantiate has to run the builder before
    // it returns. The list is kept because the theme's row, and any row a caller adds, belongs
    // under the switches.
    ui::Node* list = nullptr;
    refs.GameSettingsPanelView = Instantiate<GameSettingsPanelView, ui::Node>(
        body, "Switches", [&](ui::Node& root, GameSettingsPanelView& view) {
            auto& panel = view.Refs();
            root.FillWidth().AsColumn({.Gap = space::Roomy});
            auto& buttons = ui::Row(root, {.Gap = space::Snug});
            panel.ToggleButtons = {
                SettingButton(buttons, GameSettingsType::Sound, "icons/sound", Key::GameSettings_Sound),
                SettingButton(buttons, GameSettingsType::Music, "icons/music", Key::GameSettings_Music),
                SettingButton(buttons, GameSettingsType::Haptic, "icons/vibration", Key::GameSettings_Vibration),
            };

            list = &Inset(root, {space::Tight, {space::Roomy, space::Snug}});
            panel.Toggles = {
                SwitchRow(*list, "Notifications", "icons/bell", Key::GameSettings_Notifications)
                    .Add<NotificationToggle>(),
                SwitchRow(*list, "DarkMode", "icons/moon", Key::GameSettings_DarkMode).Add<ThemeToggle>(),
                SwitchRow(*list, "Colours", "icons/arrow_bent", Key::GameSettings_Colors).Add<ColorToggle>(),
            };
        });

    auto& theme = ChoiceRow(*list, "Theme", "icons/sun", Key::Game_GameSettings_Theme);
    refs.ThemeSelectionButton = theme;
    refs.ThemeColorText = theme.Label;
    return *list;
}

// The label fills the width left by the glyph and the button, which pushes the button to the right
// edge. The button starts with no text; whoever keeps the returned reference writes the current
// choice into its label.
BaseButton& ChoiceRow(Node& list, std::string_view name, Sprite glyph, const TextData& text) {
    auto& row = ui::Row(list, {.Gap = space::Snug}).FillWidth().Tall(152);
    Icon(row, glyph, 96);
    Label(row, text, {.Align = TextAlign::Left}).FillWidth();
    return Button(row, name, "", UIColor::Blue, {.Size = {400, 136}});
}

void VersionLine(Node& parent, BaseSettingsPopupRefs& refs) {
    auto& button = ui::AddButton(parent, "Version").Size(600, 56);
    // It is hidden, so it must not take touches meant for its neighbours.
    button.SetMinTouchSize(0);
    refs.VersionText = Label(button, "", {.Size = 44, .Ink = ink::Quiet, .Weight = FontType::Regular}).Stretch();
    // Needs GameSettingsPanelView to be set already. The button is handed to that panel, while the
    // text on it stays with the popup, which writes the version.
    refs.GameSettingsPanelView->Refs().DebugConsoleButton = button;
}

} // namespace velkit::widgets
