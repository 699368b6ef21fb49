#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelViewsData.h"
#include "Velkit/Level/LevelModeData.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/Level/Timer/BaseTimerLevelInfo.h"
#include "Velkit/Level/Timer/BaseTimerLevelRemoteData.h"
#include "Velkit/Level/Timer/BaseTimerLevelSystem.h"
#include "Velkit/StarSystem/FullStars.h"
#include "Velkit/StarSystem/StarAwardingMode.h"

#include <memory>
#include <vector>

namespace velkit {

/// The HUD's bar with a star at each checkpoint.
class IStarTimerLevelView {
public:
    virtual ~IStarTimerLevelView() = default;

    virtual void ResetStars() = 0;
    virtual void StarLost(int index) = 0;
};

/// A level of the star timer.
struct StarTimerLevelInfo : BaseTimerLevelInfo {
    /// The level's best result; on the record of the level just won, the stars of that win.
    int LevelStars = 0;
    int MaxLevel = 0;

    Json Describe() const override { return ToJson(*this); }

    RECORD_FIELDS_WITH_BASE(BaseTimerLevelInfo, LevelStars, MaxLevel);
};

/// The star timer's settings.
struct StarTimerLevelRemoteData : BaseTimerLevelRemoteData, StarReplaySettings {
    RECORD_FIELDS_WITH_BASE(BaseTimerLevelRemoteData, LevelCompleteReplayData, LevelStartReplayData,
                            CanBreakLiveOpsOnLevelComplete, CanShowWarningOnLevelComplete);
};

/// The timer mode in which the clock decides the stars: one goes at each of the first two checkpoints.
/// Running out of time does not lose the level.
class StarTimerLevelSystem : public BaseTimerLevelSystem, public StarAwardingMode {
public:
    StarTimerLevelSystem();

    void SetLevelStarView(IStarTimerLevelView& levelStarView) { _levelStarView = levelStarView; }
    /// The checkpoints, as percentages of the allowed time and in seconds.
    const std::vector<float>& StarPointsPercentage() const { return _starPointsPercentage; }
    const std::vector<float>& StarPointsTime() const { return _starPointsTime; }
    /// How many checkpoints have been passed.
    int CurrentStarTimerIndex() const { return _currentStarTimerIndex; }

    velkit::LevelType LevelType() const override { return LevelType::StarTimer; }
    BaseLevelViewsData ViewsData() const override;
    BaseLevelModeData& GetLevelModeData() override { return _modeData; }

    void Initialize() override;
    void Uninitialize() override;
    void LoadGame() override;

    void OnTimePass(float timePassed) override;
    void OnExtendTime() override;

    int StarsCount() const override { return FullStars; }
    int LastLevelStars() const override;
    int CalculateStars() override;
    int CalculateStars(float timeAllowed, float timeRemaining) const;

private:
    std::unique_ptr<BaseLevelDataSystem> MakeDataSystem(const CatalogueConfig& catalogue) override;
    const StarReplaySettings& ReplaySettings() const override { return _modeData.Data(); }
    BaseLevelDataSystem& Catalogue() const override { return DataSystem(); }
    void CalculateStarsPointsTime();

    LevelModeData<StarTimerLevelRemoteData> _modeData{"StarTimerLevelModeData", "Star Timer Level System "};
    std::vector<float> _starPointsPercentage;
    std::vector<float> _starPointsTime;
    int _currentStarTimerIndex = 0;
    Ref<IStarTimerLevelView> _levelStarView;
};

} // namespace velkit
