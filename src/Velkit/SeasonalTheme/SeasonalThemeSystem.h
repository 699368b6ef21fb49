#pragma once

#include "Velkit/Clock/IClock.h"
#include "Velkit/PreInitializor/IPreInitializor.h"
#include "Velkit/Remote/RemoteTopic.h"
#include "Velkit/SeasonalTheme/ISeasonalThemeState.h"
#include "Velkit/SeasonalTheme/SeasonalThemeData.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Utility/Month.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

struct SeaosnalThemeRemoteData : BaseRemoteData {
    bool IsSeasonalThemeEnabled = false;
    /// The name of a `SeasonalThemeType`, in any case.
    std::string SeasonalThemeType;
    bool IsBasePopUpSeasonalThemeEnabled = false;
    std::int64_t SeasonStartEpochTime = 0;
    int Duration = 0;

    RECORD_FIELDS_WITH_BASE(BaseRemoteData, IsSeasonalThemeEnabled, SeasonalThemeType, IsBasePopUpSeasonalThemeEnabled,
                            SeasonStartEpochTime, Duration);
};

/// Picks the season's decoration from a table of months, unless a remote record names another. All times are UTC.
class SeasonalThemeSystem : public Object, public IPreInitializor, public IClock {
public:
    SeasonalThemeSystem();

    void PreInitialize() override;
    void Initialize();
    /// Stops following the clock.
    void Reset();
    void Tick() override;

    SeasonalThemeType CurrentTheme() const { return _isSeasonalThemeEnabled ? _currentTheme : _defaultTheme; }
    const SeasonalThemeData& GetCurrentThemeProperty() const { return GetThemeProperty(_currentTheme); }
    /// The default season's data for a type that no month has.
    const SeasonalThemeData& GetThemeProperty(SeasonalThemeType themeType) const;
    bool IsSeasonalThemeEnabled() const { return _isSeasonalThemeEnabled; }
    bool IsBasePopUpSeasonalThemeEnabled() const { return _isBasePopUpThemeEnabled; }
    velkit::StateSubscription<ISeasonalThemeState>& StateSubscription() { return _stateSubscription; }
    IRemoteConfigSubscriber& RemoteSubscriber() { return _defaultData; }

    /// When the season that is running now began.
    DateTime GetStartTime() const;
    /// A month after `startTime`; but a season that began before the current one ended when that began.
    DateTime GetEndTime(DateTime startTime) const;
    void UpdateSeason();
    void UpdateSeasonalTheme(DateTime eventStart);
    void ApplyTheme(SeasonalThemeType themeType);

private:
    void OnConfigUpdate(const SeaosnalThemeRemoteData& data);
    bool IsLive(DateTime remoteStart) const;

    SeasonalThemeType _defaultTheme = SeasonalThemeType::Default;
    bool _isSeasonalThemeEnabled = true;
    bool _isBasePopUpThemeEnabled = true;
    int _startDay = 1;
    OrderedMap<Month, SeasonalThemeType> _themesDict;
    OrderedMap<SeasonalThemeType, SeasonalThemeData> _themeData;

    DBInt _dbCurrentMonth{"SeasonCurrentMonth"};
    DBLong _dbStartTime{"SeasonStartTime"};

    RemoteTopic<SeaosnalThemeRemoteData> _defaultData{"SeasonalTheme_System"};
    velkit::StateSubscription<ISeasonalThemeState> _stateSubscription;
    SeasonalThemeType _currentTheme = SeasonalThemeType::Default;
    DateTime _startTime;
    DateTime _endTime;
};

} // namespace velkit
