/*
 * Keeps the running season, which begins on a configured day of the month, and looks up its theme
 * in a table of months. The constructor loads the config and builds the data of the themes named
 * there; PreInitialize then works out the season and registers the remote defaults, and Initialize
 * clears old listeners and subscribes to the clock. Tick works the season out again as its end
 * arrives. The calendar and the remote records both change the theme through ApplyTheme, which
 * notifies the listeners.
 */
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"

#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/Configurations/Systems.h"

namespace velkit {
namespace {

/// Every month has this day, so seasons follow each other without a gap.
constexpr int LatestStartDay = 28;

struct SeasonalThemeConfig {
    SeasonalThemeType DefaultTheme = SeasonalThemeType::Default;
    bool IsSeasonalThemeEnabled = true;
    bool IsBasePopUpThemeEnabled = true;
    int StartDay = 1;
    OrderedMap<Month, SeasonalThemeType> Themes;

    RECORD_FIELDS(DefaultTheme, IsSeasonalThemeEnabled, IsBasePopUpThemeEnabled, StartDay, Themes);
};

// Ignores case and outer spaces, so "  christmas" gives Christmas. An unknown name gives nullopt,
// which OnConfigUpdate treats as no remote theme.
std::optional<SeasonalThemeType> ParseIgnoringCase(std::string_view name) {
    for (const SeasonalThemeType type : EnumValues<SeasonalThemeType>()) {
        if (EqualsIgnoringCase(NameOf(type), Trim(name))) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace

SeasonalThemeSystem::SeasonalThemeSystem() {
    auto config = LoadConfig<SeasonalThemeConfig>("SeasonalThemeSystem");
    _defaultTheme = config.DefaultTheme;
    _currentTheme = _defaultTheme;
    _isSeasonalThemeEnabled = config.IsSeasonalThemeEnabled;
    _isBasePopUpThemeEnabled = config.IsBasePopUpThemeEnabled;
    // A configured 31 becomes 28 and a 0 becomes 1, so GetStartTime can build a valid date in
    // February too.
    _startDay = Clamp(config.StartDay, 1, LatestStartDay);
    _themesDict = std::move(config.Themes);

    // GetThemeProperty falls back on this entry, so it must exist even when no month uses the
    // default theme.
    _themeData.Set(_defaultTheme, SeasonalThemeData(_defaultTheme));
    for (const auto& [month, type] : _themesDict) {
        _themeData.TryAdd(type, SeasonalThemeData(type));
    }
}

void SeasonalThemeSystem::PreInitialize() {
    // The calendar decides the month, so a damaged stored one does no harm.
    UpdateSeason();

    SeaosnalThemeRemoteData defaults;
    defaults.IsSeasonalThemeEnabled = _isSeasonalThemeEnabled;
    // Read after UpdateSeason, so the registered default names the running season's theme rather
    // than the configured default.
    defaults.SeasonalThemeType = NameOf(_currentTheme);
    defaults.IsBasePopUpSeasonalThemeEnabled = _isBasePopUpThemeEnabled;
    _defaultData.Register(defaults, [this](const SeaosnalThemeRemoteData& data) { OnConfigUpdate(data); });
}

void SeasonalThemeSystem::Initialize() {
    _stateSubscription.ClearAll();
    Systems().ClockSystem().StateSubscription().Subscribe(*this);
}

void SeasonalThemeSystem::Reset() {
    Systems().ClockSystem().StateSubscription().UnSubscribe(*this);
}

void SeasonalThemeSystem::Tick() {
    if (TruncateToInt(_endTime.SecondsSince(WallClock::UtcNow())) <= 0) {
        UpdateSeason();
    }
}

const SeasonalThemeData& SeasonalThemeSystem::GetThemeProperty(SeasonalThemeType themeType) const {
    const SeasonalThemeData* data = _themeData.Find(themeType);
    return data ? *data : _themeData.At(_defaultTheme);
}

DateTime SeasonalThemeSystem::GetStartTime() const {
    const DateTime now = WallClock::UtcNow();
    const DateTime candidate(now.Year(), now.Month(), _startDay);
    // With a start day of 10, the season running on 5 March began on 10 February, and from
    // midnight on 10 March it is the new one.
    return now >= candidate ? candidate : candidate.AddMonths(-1);
}

DateTime SeasonalThemeSystem::GetEndTime(DateTime startTime) const {
    return startTime < _startTime ? _startTime : startTime.AddMonths(1);
}

void SeasonalThemeSystem::UpdateSeason() {
    _startTime = GetStartTime();
    // _startTime must be set first: GetEndTime compares against it, and an old, later start would
    // be returned in place of a month's length.
    _endTime = GetEndTime(_startTime);
    _dbStartTime.SetValue(_startTime.EpochSeconds());
    UpdateSeasonalTheme(_startTime);
}

void SeasonalThemeSystem::UpdateSeasonalTheme(DateTime eventStart) {
    // Month() counts from 1 and the table from 0. The season keeps the month it began in, so one
    // begun on 10 February uses index 1 even in early March.
    const int monthIndex = eventStart.Month() - 1;
    _dbCurrentMonth.SetValue(monthIndex);
    ApplyTheme(_themesDict.At(static_cast<Month>(monthIndex)));
}

void SeasonalThemeSystem::ApplyTheme(SeasonalThemeType themeType) {
    // Set before the notification, because GetCurrentThemeProperty reads it to find the data that
    // listeners receive.
    _currentTheme = _isSeasonalThemeEnabled ? themeType : _defaultTheme;
    _stateSubscription.Notify(&ISeasonalThemeState::ApplySeasonalTheme, GetCurrentThemeProperty());
}

void SeasonalThemeSystem::OnConfigUpdate(const SeaosnalThemeRemoteData& data) {
    _isSeasonalThemeEnabled = data.IsSeasonalThemeEnabled;
    _isBasePopUpThemeEnabled = data.IsBasePopUpSeasonalThemeEnabled;
    if (data.SeasonStartEpochTime < 1) {
        Log::Info("Invalid season timestamp → skipping seasonal theme");
        return;
    }
    // The conversion saturates, so a time beyond the calendar does not read back.
    const DateTime remoteStart = DateTime::FromEpochSeconds(data.SeasonStartEpochTime);
    if (remoteStart.EpochSeconds() != data.SeasonStartEpochTime) {
        Log::Info("Invalid epoch timestamp → skipping seasonal theme");
        return;
    }

    const auto remoteTheme = ParseIgnoringCase(data.SeasonalThemeType);
    if (!_isSeasonalThemeEnabled) {
        ApplyTheme(_defaultTheme);
    } else if (remoteTheme && IsLive(remoteStart)) {
        // This theme holds until the next UpdateSeason, which puts back the one from the month
        // table.
        ApplyTheme(*remoteTheme);
    } else {
        Log::Info("Season inactive → Fall back");
    }
    Log::Info("Seasonal Theme System: {}", _defaultData.Payload().Dump());
}

bool SeasonalThemeSystem::IsLive(DateTime remoteStart) const {
    const DateTime now = WallClock::UtcNow();
    return now.Month() == remoteStart.Month() && now.Day() >= _startTime.Day();
}

} // namespace velkit
