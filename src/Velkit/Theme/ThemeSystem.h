#pragma once

#include "Velkit/Analytics/IAnalyticsContextProvider.h"
#include "Velkit/Localization/LocalizedTextKeys.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Theme/IThemeState.h"
#include "Velkit/Theme/ThemeData.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

struct ThemeRemoteData : BaseRemoteData {
    bool DarkModeDefault = false;
    bool ColorModeDefault = false;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, DarkModeDefault, ColorModeDefault);
};

/// Keeps the player's choice of light or dark, and of plain or coloured arrows.
class ThemeSystem : public Object, public IPreInitializor, public IAnalyticsContextProvider {
public:
    static constexpr const char* RemoteKey = "Theme_System";

    ThemeSystem();

    /// Lets a remote record choose for players who have not. The shipped start-up does not call it.
    void PreInitialize() override;
    void Initialize();

    ThemeType CurrentTheme() const;
    bool IsDarkMode() const { return CurrentTheme() == ThemeType::Dark; }
    bool IsColorMode() const { return _isColorPaletteActive.GetValue() && _isColorPaletteEnabled; }
    bool IsThemeSystemEnabled() const { return _isThemeSystemEnabled; }
    bool IsColorPaletteEnabled() const { return _isColorPaletteEnabled; }
    velkit::StateSubscription<IThemeState>& StateSubscription() { return _stateSubscription; }
    IRemoteConfigSubscriber& RemoteSubscriber() { return _defaultData; }

    const ThemeData& GetThemeProperty(ThemeType themeType) const { return _themesDict.At(themeType); }
    const ThemeData& GetCurrentThemeData() const { return GetThemeProperty(CurrentTheme()); }
    /// The stored choice, even while theming is off.
    const ThemeData& GetCurrThemeProperty() const { return GetThemeProperty(StoredTheme()); }
    /// Null while theming is off.
    const ThemeData* GetActiveTheme() const { return _isThemeSystemEnabled ? &GetCurrThemeProperty() : nullptr; }

    void ApplyTheme(ThemeType themeType);
    /// The player's own choice, which remote defaults no longer override.
    void ApplyThemeToggle(ThemeType themeType);
    /// The first time colours are switched on the game also turns dark, where they look their best.
    void ColorPaletteToggle();
    /// Inverts the palette switch and recolours the board.
    void ApplyColorPalette();
    void SwitchColorPalette(bool isColorPaletteActive);

    /// Such as "LIGHT / MONO".
    std::string GetThemeAndColorText() const;
    LocalizedTextKeys GetThemeNameKey() const;

    bool Supports(AnalyticsEventId eventId) override { return eventId == AnalyticsEventId::LevelStart; }
    void Populate(AnalyticsEventId eventId, Json& data) override;

private:
    ThemeType StoredTheme() const;
    /// The system's sheets are then dark or light with the game.
    void ShareAppearance() const;
    void OnConfigUpdate(const ThemeRemoteData& data);

    bool _isThemeSystemEnabled = true;
    bool _isColorPaletteEnabled = true;
    ThemeType _defaultTheme = ThemeType::Light;
    OrderedMap<ThemeType, ThemeData> _themesDict;

    DBInt _currentTheme{"CurrentTheme"};
    DBBool _isFirstColorSwitch{"IsFirstColorSwitch"};
    DBBool _themeSwitchedByUser{"ThemeSwitchedByUser"};
    DBBool _isColorPaletteActive{"IsColorPaletteActive"};

    RemoteTopic<ThemeRemoteData> _defaultData{RemoteKey};
    velkit::StateSubscription<IThemeState> _stateSubscription;
};

/// The data of the theme now showing.
const ThemeData& CurrentThemeData();

} // namespace velkit
