/*
 * Runs levels in star mode. The data system looks up the deduction rate whenever the active
 * level's info is updated, LevelStart hands that rate to the star calculation, and CalculateStars
 * stores what remains in the last level's info. LastLevelStars only reads that stored number, so
 * CalculateStars has to run first.
 */
#include "Velkit/StarSystem/StarLevelSystem.h"

#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/StarSystem/StarKeepingDataSystem.h"
#include "Velkit/StarSystem/StarLevelInfo.h"
#include "Velkit/StateSubscription/StateSubscription.h"

namespace velkit {

namespace {

class StarLevelDataSystem : public StarKeepingDataSystem<LevelDataSystemWith<StarLevelInfo>> {
public:
    StarLevelDataSystem(IStarLevelSystem& mode, const CatalogueConfig& catalogue, const StarLevelRemoteData& settings)
        : StarKeepingDataSystem(mode, catalogue, settings), _settings(settings) {}

private:
    void UpdateActiveLevelInfo() override {
        StarKeepingDataSystem::UpdateActiveLevelInfo();
        // The rate goes by the active info's LevelId, so it is read only after the base update has
        // run.
        ActiveLevelInfo().StarDeductionRate = _settings.GetStarDeductionRate(ActiveLevelInfo().LevelId);
    }

    // Held by reference, so the settings passed to the constructor must outlive this system.
    const StarLevelRemoteData& _settings;
};

} // namespace

BaseLevelViewsData StarLevelSystem::ViewsData() const {
    return {"StarsLevelView", "BasicFullScreenLevelCompleteView", "StarsLevelCompleteView"};
}

void StarLevelSystem::Initialize() {
    BaseLevelSystem::Initialize();
    StateSubscription().ClearAll();
}

void StarLevelSystem::Uninitialize() {
    BaseLevelSystem::Uninitialize();
    _starCalculationSystem.Uninitialize();
}

void StarLevelSystem::LevelStart() {
    BaseLevelSystem::LevelStart();
    _starCalculationSystem.LevelStart(DataSystemAs<StarLevelDataSystem>().ActiveLevelInfo().StarDeductionRate);
}

int StarLevelSystem::LastLevelStars() const {
    return DataSystemAs<StarLevelDataSystem>().LastLevelInfo().LevelStars;
}

int StarLevelSystem::CalculateStars() {
    const int stars = _starCalculationSystem.RemainingStars();
    DataSystemAs<StarLevelDataSystem>().LastLevelInfo().LevelStars = stars;
    return stars;
}

// The casts to StarLevelDataSystem in the methods above rely on this being the type that is made
// here.
std::unique_ptr<BaseLevelDataSystem> StarLevelSystem::MakeDataSystem(const CatalogueConfig& catalogue) {
    return std::make_unique<StarLevelDataSystem>(*this, catalogue, _modeData.Data());
}

} // namespace velkit
