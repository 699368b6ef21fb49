/*
 * Declares a mode with neither a clock nor a move count. It overrides none of the life-cycle
 * calls, so starting, winning and restarting a level run just as BaseLevelSystem defines them.
 */
#pragma once

#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelRemoteData.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/BaseLevelViewsData.h"
#include "Velkit/Level/LevelModeData.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelType.h"

#include <memory>

namespace velkit {

/// The mode in which a level has no limit.
class NoTimerLevelSystem : public BaseLevelSystem {
public:
    velkit::LevelType LevelType() const override { return LevelType::NoTimer; }
    BaseLevelViewsData ViewsData() const override;
    BaseLevelModeData& GetLevelModeData() override { return _modeData; }

private:
    std::unique_ptr<BaseLevelDataSystem> MakeDataSystem(const CatalogueConfig& catalogue) override;

    // Uses the base settings type directly, since this mode adds no settings of its own.
    LevelModeData<BaseLevelRemoteData> _modeData{"NoTimerLevelModeData", "No Timer Level System "};
};

} // namespace velkit
