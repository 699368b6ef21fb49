/*
 * Extends the base's update of the active level with its time: the time in the level's data,
 * scaled by a multiplier that the mode's settings give for that level.
 */
#pragma once

#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/Timer/BaseTimerLevelRemoteData.h"

namespace velkit {

/// The data system of a timer mode: it works out each level's time.
template <class Info> class TimerLevelDataSystem : public LevelDataSystemWith<Info> {
public:
    TimerLevelDataSystem(const CatalogueConfig& catalogue, const BaseTimerLevelRemoteData& settings)
        : LevelDataSystemWith<Info>(catalogue, settings), _settings(settings) {}

protected:
    void UpdateActiveLevelInfo() override {
        // Runs first, since the lines below read the active info and add to it.
        BaseLevelDataSystem::UpdateActiveLevelInfo();
        Info& info = this->ActiveLevelInfo();
        info.LevelTimeMultiplier = _settings.GetTimerMultiplier(info.LevelId);
        info.TimeGiven = this->ActiveLevelData().LevelTime;
        // A level of 60 with a multiplier of 1.5 gives 90.
        info.TotalTimeGiven = info.TimeGiven * info.LevelTimeMultiplier;
    }

private:
    const BaseTimerLevelRemoteData& _settings;
};

} // namespace velkit
