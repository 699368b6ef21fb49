/*
 * Loads the configured themes, stores the player's choices, and tells the platform, the
 * subscribers and the running game when a look changes. A theme change goes through ApplyTheme,
 * which saves, shares and then notifies; a palette change goes through SwitchColorPalette, which
 * saves and then recolours the board. The flag for a choice made by the player decides whether
 * remote defaults still count.
 */
#include "Velkit/Theme/ThemeSystem.h"

#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Game/GameStateSystem.h"
#include "platform/Appearance.h"
#include "puzzle/contracts/IQuivanController.h"

namespace velkit {
namespace {

struct ThemeSystemConfig {
    bool IsThemeSystemEnabled = true;
    int DefaultThemeIndex = 0;
    bool IsColorPaletteEnabled = true;
    std::vector<ThemeType> Themes;

    RECORD_FIELDS(IsThemeSystemEnabled, DefaultThemeIndex, IsColorPaletteEnabled, Themes);
};

} // namespace

ThemeSystem::ThemeSystem() {
    const auto config = LoadConfig<ThemeSystemConfig>("ThemeSystem");
    _isThemeSystemEnabled = config.IsThemeSystemEnabled;
    _isColorPaletteEnabled = config.IsColorPaletteEnabled;
    // DefaultThemeIndex is a position in Themes, not a ThemeType value. With Themes listed as
    // Dark, Light, index 0 means Dark. An empty list or an index past its end throws here.
    _defaultTheme = config.Themes.at(config.DefaultThemeIndex);
    for (const ThemeType type : config.Themes) {
        _themesDict.Set(type, ThemeData::Load(type));
    }
    // The saved theme is in force from the loading screen on, and so for a system sheet that opens before the
    // systems have started.
    ShareAppearance();
}

void ThemeSystem::PreInitialize() {
    ThemeRemoteData defaults;
    // The defaults describe the look now in force, so a record that keeps them asks for no change.
    defaults.DarkModeDefault = IsDarkMode();
    defaults.ColorModeDefault = IsColorMode();
    _defaultData.Register(defaults, [this](const ThemeRemoteData& data) { OnConfigUpdate(data); });
}

void ThemeSystem::Initialize() {
    // StoredTheme falls back to the default when the saved number has no loaded theme, so a
    // difference here means that the fallback is in use. The saved number itself is not rewritten.
    if (static_cast<int>(StoredTheme()) != _currentTheme.GetValue()) {
        Log::Warning("The stored theme {} does not exist; using {}", _currentTheme.GetValue(), _defaultTheme);
    }
    // Subscriptions made before this point are dropped, so a widget must subscribe after
    // Initialize to hear of changes.
    _stateSubscription.ClearAll();
    for (auto& [type, theme] : _themesDict) {
        theme.Initialize();
    }
    Systems().AnalyticsSystem().Providers().Subscribe(*this);
    ShareAppearance();
}

// While theming is off the saved choice is ignored but kept.
ThemeType ThemeSystem::CurrentTheme() const {
    return _isThemeSystemEnabled ? StoredTheme() : _defaultTheme;
}

void ThemeSystem::ApplyTheme(ThemeType themeType) {
    if (!_isThemeSystemEnabled || !_themesDict.Contains(themeType)) {
        return;
    }
    // Saved before the notification, because a subscriber that asks for the current theme while
    // repainting must get the new one.
    _currentTheme.SetValue(static_cast<int>(themeType));
    ShareAppearance();
    _stateSubscription.Notify(&IThemeState::ApplyTheme, themeType);
}

void ThemeSystem::ApplyThemeToggle(ThemeType themeType) {
    _themeSwitchedByUser.SetValue(true);
    ApplyTheme(themeType);
}

void ThemeSystem::ColorPaletteToggle() {
    // This must be read before the palette flips: with the palette enabled, IsColorMode is false
    // only while colours are still off.
    if (!IsColorMode() && _isFirstColorSwitch.GetValue()) {
        _isFirstColorSwitch.SetValue(false);
        ApplyTheme(ThemeType::Dark);
    }
    _themeSwitchedByUser.SetValue(true);
    ApplyColorPalette();
}

void ThemeSystem::ApplyColorPalette() {
    SwitchColorPalette(!_isColorPaletteActive.GetValue());
}

void ThemeSystem::SwitchColorPalette(bool isColorPaletteActive) {
    // Asking for the state already in force does not recolour the board.
    if (_isColorPaletteActive.GetValue() == isColorPaletteActive) {
        return;
    }
    _isColorPaletteActive.SetValue(isColorPaletteActive);
    // With no game running, only the saved switch changes.
    if (puzzle::IQuivanController* game = Systems().GameStateSystem().CurrentGameController()) {
        game->ApplyColorPalette(puzzle::ColorPaletteType::Cp1);
    }
}

std::string ThemeSystem::GetThemeAndColorText() const {
    return fmt::format("{} / {}", IsDarkMode() ? "DARK" : "LIGHT", IsColorMode() ? "COLORED" : "MONO");
}

LocalizedTextKeys ThemeSystem::GetThemeNameKey() const {
    if (IsDarkMode()) {
        return IsColorMode() ? Key::Game_ThemeName_DarkColored : Key::Game_ThemeName_DarkMono;
    }
    return IsColorMode() ? Key::Game_ThemeName_LightColored : Key::Game_ThemeName_LightMono;
}

void ThemeSystem::Populate(AnalyticsEventId eventId, Json& data) {
    if (Supports(eventId)) {
        data["current_theme"] = NameOf(CurrentTheme());
    }
}

ThemeType ThemeSystem::StoredTheme() const {
    const auto stored = static_cast<ThemeType>(_currentTheme.GetValue());
    return _themesDict.Contains(stored) ? stored : _defaultTheme;
}

void ThemeSystem::ShareAppearance() const {
    platform::SetAppearance(IsDarkMode() ? platform::Appearance::Dark : platform::Appearance::Light);
}

void ThemeSystem::OnConfigUpdate(const ThemeRemoteData& data) {
    // Once the player has used either toggle, remote defaults change neither the theme nor the
    // palette.
    if (!_themeSwitchedByUser.GetValue()) {
        ApplyTheme(data.DarkModeDefault ? ThemeType::Dark : ThemeType::Light);
        _isColorPaletteActive.SetValue(data.ColorModeDefault);
    }
    Log::Info("THEME PAYLOAD{}", _defaultData.Payload().Dump());
}

const ThemeData& CurrentThemeData() {
    return Systems().ThemeSystem().GetCurrentThemeData();
}

} // namespace velkit
