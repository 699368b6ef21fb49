#pragma once

#include "Velkit/Level/CustomLevelData.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/StarSystem/IStarView.h"
#include "Velkit/StarSystem/LevelReplayData.h"
#include "Velkit/StateSubscription/StateSubscription.h"
#include "Velkit/Variables/DBVariable.h"

#include <cstdint>

namespace velkit {

/// The settings that the modes with stars share.
struct StarReplaySettings {
    /// The replay offered after a win.
    LevelReplayData LevelCompleteReplayData;
    /// The replay offered from the map.
    LevelReplayData LevelStartReplayData;
    bool CanBreakLiveOpsOnLevelComplete = false;
    bool CanShowWarningOnLevelComplete = false;
};

class BaseLevelDataSystem;

/// What the star mode and the star timer share: the star total, and the answers that come from the settings and from
/// the catalogue in play.
class StarAwardingMode : public IStarLevelSystem, public IStarView {
public:
    bool CanBreakLiveOpsOnLevelComplete() const override { return ReplaySettings().CanBreakLiveOpsOnLevelComplete; }
    bool CanShowWarningOnLevelComplete() const override { return ReplaySettings().CanShowWarningOnLevelComplete; }
    bool CanReplay() const override { return LevelCompleteReplayData().CanReplay; }
    const LevelReplayData& LevelCompleteReplayData() const override { return ReplaySettings().LevelCompleteReplayData; }
    const LevelReplayData& LevelStartReplayData() const override { return ReplaySettings().LevelStartReplayData; }

    int ActiveLevelId() const override;
    int LastLevelId() const override;
    bool IsLastLevelReplay() const override;
    int MaxUnlockedLevel() const override;
    int GetLevelUIdByIndex(int levelIndex) override;
    void LoadCustomLevel(const CustomLevelData& customLevelData) override;

    int TotalStars() const override { return _dbTotalStars.GetValue(); }
    void AddStars(int stars) override;
    void DeductStars(int stars) override;
    void DeductAllStars() override;
    velkit::StateSubscription<IStarsUpdated>& StateSubscription() override { return _stateSubscription; }

private:
    virtual const StarReplaySettings& ReplaySettings() const = 0;
    virtual BaseLevelDataSystem& Catalogue() const = 0;

    void SetTotalStars(std::int64_t stars);

    DBInt _dbTotalStars{"TotalStars"};
    velkit::StateSubscription<IStarsUpdated> _stateSubscription;
};

} // namespace velkit
