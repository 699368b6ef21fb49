#pragma once

#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/MetaSystemType.h"
#include "Velkit/Meta/Saga/SagaZoneData.h"

#include <vector>

namespace velkit {

/// A map of levels, cut into zones by gates that open for stars.
class SagaGatedMeta : public BaseMeta {
public:
    /// The meta in use, if it is this one or derives from it.
    static SagaGatedMeta* Active();

    velkit::MetaSystemType MetaSystemType() const override { return MetaSystemType::SagaGated; }
    bool CanSaveProgress() const override { return true; }
    bool CanMoveToNextLevel() const override;

    /// The zone that holds a level index. Past the last gate the last zone repeats.
    SagaZoneData GetCurrentZoneData(int currentLevel) const;
    int CurrentZoneStartLevel(int level) const { return GetCurrentZoneData(level).StartLevel; }

    void LevelReplayedFromLevelComplete(bool isFreshLevelReplayed);

private:
    // TODO(Saga): read the gates from the configuration, and open them.
    std::vector<SagaGatesData> _gates{{10, 22}, {20, 23}, {40, 46}, {60, 48}};
};

} // namespace velkit
