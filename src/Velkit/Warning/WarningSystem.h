#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Warning/WarningData.h"

namespace velkit {

/// Keeps the list of what is at risk when the player gives a level up.
class WarningSystem : public Object, public IModule {
public:
    void Initialize() override;
    void LoadGame() override { _warningsShown = false; }
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { _warningsShown = false; }
    void LevelStart() override { _warningsShown = false; }
    void LevelComplete() override { _warningsShown = false; }
    void LevelFail() override { _warningsShown = false; }
    void RestartLevel() override { _warningsShown = false; }
    void UnloadLevel() override { _warningsShown = false; }

    void AddWarning(WarningType type);
    void RemoveWarning(WarningType type);
    WarningViewData GetWarnings(WarningContext context) const;
    int MaxWarningToShow() const { return _config.MaxWarningsToShow; }

    /// A warning is registered, and none was shown since the last module event.
    bool CanShowWarnings() const { return !_warnings.empty() && !_warningsShown; }
    bool WarningsShown() const { return _warningsShown; }
    void SetWarningsShown(bool shown) { _warningsShown = shown; }

private:
    struct Config {
        int MaxWarningsToShow = 0;
        std::vector<WarningData> WarningDatas;

        RECORD_FIELDS(MaxWarningsToShow, WarningDatas);
    };

    std::string Describe(WarningContext context) const;

    Config _config = LoadConfig<Config>("WarningSystem");
    /// In the order they were added.
    std::vector<WarningData> _warnings;
    bool _warningsShown = false;
};

} // namespace velkit
