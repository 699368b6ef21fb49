/*
 * Awards stars by how much of the allowed time a level took. The configured percentages are turned
 * into checkpoint times, which OnTimePass compares with the clock during play to tell the view of
 * lost stars. At the win, CalculateStars works from the time left instead. The checkpoint times
 * depend on the allowed time, so they are worked out again when a game loads and when time is
 * added.
 */
#include "Velkit/Level/Timer/StarTimerLevelSystem.h"

#include "Velkit/Level/Timer/TimerLevelDataSystem.h"
#include "Velkit/StarSystem/StarKeepingDataSystem.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

namespace {

struct StarTimerConfig {
    std::vector<float> StarPointsPercentage;

    RECORD_FIELDS(StarPointsPercentage);
};

// Adds the stars and the highest unlocked level to the records, on top of what the star-keeping
// and timer data systems put there.
class StarTimerLevelDataSystem : public StarKeepingDataSystem<TimerLevelDataSystem<StarTimerLevelInfo>> {
public:
    using StarKeepingDataSystem::StarKeepingDataSystem;

private:
    void OnStarsSaved() override {
        // Read back from the progression under the last level's id, so the completed record shows
        // the stored result, while LastLevelInfo keeps the stars of this win.
        CompletedLevelInfo().LevelStars = Progression().GetLevelStars(LastLevelInfo().LevelId);
        CompletedLevelInfo().MaxLevel = MaxUnlockedLevelForView();
    }

    void UpdateActiveLevelInfoForView() override {
        StarKeepingDataSystem::UpdateActiveLevelInfoForView();
        ActiveLevelInfoForView().MaxLevel = MaxUnlockedLevelForView();
    }
};

} // namespace

StarTimerLevelSystem::StarTimerLevelSystem()
    : _starPointsPercentage(LoadConfig<StarTimerConfig>("StarTimerLevelSystem").StarPointsPercentage) {
    // The code below indexes the percentages up to FullStars, so any other count is refused at
    // construction.
    if (std::ssize(_starPointsPercentage) != FullStars) {
        throw AssetError("The star timer needs three checkpoints");
    }
    CalculateStarsPointsTime();
}

BaseLevelViewsData StarTimerLevelSystem::ViewsData() const {
    return {"StarsTimerLevelView", "StarsLevelCompleteView"};
}

void StarTimerLevelSystem::Initialize() {
    BaseTimerLevelSystem::Initialize();
    StateSubscription().ClearAll();
}

void StarTimerLevelSystem::Uninitialize() {
    BaseTimerLevelSystem::Uninitialize();
    _levelStarView = nullptr;
}

void StarTimerLevelSystem::LoadGame() {
    BaseTimerLevelSystem::LoadGame();
    _currentStarTimerIndex = 0;
    if (_levelStarView) {
        _levelStarView->ResetStars();
    }
    // Must follow the base LoadGame, which sets the new level's allowed time on the clock.
    CalculateStarsPointsTime();
}

void StarTimerLevelSystem::OnTimePass(float timePassed) {
    // The last star is never lost.
    const int next = _currentStarTimerIndex;
    // One call takes at most one star. With 100 seconds allowed and a first checkpoint of 50
    // percent, the first star goes once more than 50 seconds have passed, not at exactly 50.
    if (next < FullStars - 1 && timePassed > _starPointsTime[next]) {
        if (_levelStarView) {
            _levelStarView->StarLost(next);
        }
        ++_currentStarTimerIndex;
    }
}

void StarTimerLevelSystem::OnExtendTime() {
    CalculateStarsPointsTime();
    _currentStarTimerIndex = 0;
    // Counts the passed checkpoints afresh, as more time moves them all later. With checkpoints at
    // 50, 75 and 100 percent, going from 60 to 90 seconds moves them to 45, 67.5 and 90, so after
    // 60 seconds only one counts as passed. The bound is tested first, which keeps the index
    // inside the list.
    while (_currentStarTimerIndex < FullStars && _starPointsTime[_currentStarTimerIndex] < TimerSystem().TimePassed()) {
        ++_currentStarTimerIndex;
    }
}

int StarTimerLevelSystem::LastLevelStars() const {
    return DataSystemAs<StarTimerLevelDataSystem>().LastLevelInfo().LevelStars;
}

int StarTimerLevelSystem::CalculateStars() {
    StarTimerLevelInfo& level = DataSystemAs<StarTimerLevelDataSystem>().LastLevelInfo();
    // Relies on TimeRemaining, which BaseTimerLevelSystem::LevelComplete writes in whole seconds
    // before it calls the base class.
    level.LevelStars = CalculateStars(TimerSystem().TimeAllowed(), static_cast<float>(level.TimeRemaining));
    return level.LevelStars;
}

int StarTimerLevelSystem::CalculateStars(float timeAllowed, float timeRemaining) const {
    for (int checkpoint = 0; checkpoint < FullStars - 1; ++checkpoint) {
        // Compares the time left with the share left at the checkpoint. With 100 seconds allowed
        // and checkpoints at 50 and 75 percent, more than 50 seconds left give three stars, more
        // than 25 give two, and anything less gives one. Exactly 50 left gives two.
        if (timeRemaining > (100.0f - _starPointsPercentage[checkpoint]) * timeAllowed / 100.0f) {
            return FullStars - checkpoint;
        }
    }
    return 1;
}

std::unique_ptr<BaseLevelDataSystem> StarTimerLevelSystem::MakeDataSystem(const CatalogueConfig& catalogue) {
    return std::make_unique<StarTimerLevelDataSystem>(*this, catalogue, _modeData.Data());
}

void StarTimerLevelSystem::CalculateStarsPointsTime() {
    // Emptied first, so that the list keeps one time for each percentage however often this runs.
    _starPointsTime.clear();
    for (const float percentage : _starPointsPercentage) {
        _starPointsTime.push_back(TimerSystem().TimeAllowed() * percentage / 100.0f);
    }
}

} // namespace velkit
