/*
 * Declares the star mode as both a level system and a star awarding mode, built from its settings,
 * a data system made from them and the star calculation. The overridden lifecycle methods keep the
 * calculation in step with the base system.
 */
#pragma once

#include "Velkit/Level/BaseLevelDataSystem.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/BaseLevelViewsData.h"
#include "Velkit/Level/LevelModeData.h"
#include "Velkit/Level/LevelSystemConfig.h"
#include "Velkit/Level/LevelType.h"
#include "Velkit/StarSystem/ILevelStar.h"
#include "Velkit/StarSystem/StarAwardingMode.h"
#include "Velkit/StarSystem/StarLevelCalculationSystem.h"
#include "Velkit/StarSystem/StarLevelRemoteData.h"

#include <memory>

namespace velkit {

/// The mode that the game ships with: a level begins with three stars, and those that wrong moves leave are its result.
class StarLevelSystem : public BaseLevelSystem, public StarAwardingMode {
public:
    // The same object that CalculateStars reads, so what a caller does through this reference
    // counts towards the level's result.
    ILevelStar& StarSystem() { return _starCalculationSystem; }

    // The return type is qualified because the method shares its name. In the body, lookup before
    // the double colon ignores functions, so LevelType::Star still finds the type.
    velkit::LevelType LevelType() const override { return LevelType::Star; }
    BaseLevelViewsData ViewsData() const override;
    LevelModeData<StarLevelRemoteData>& GetLevelModeData() override { return _modeData; }

    void Initialize() override;
    void Uninitialize() override;
    void LevelStart() override;

    int StarsCount() const override { return StarLevelCalculationSystem::StarsCount(); }
    int LastLevelStars() const override;
    int CalculateStars() override;

private:
    std::unique_ptr<BaseLevelDataSystem> MakeDataSystem(const CatalogueConfig& catalogue) override;
    const StarReplaySettings& ReplaySettings() const override { return _modeData.Data(); }
    BaseLevelDataSystem& Catalogue() const override { return DataSystem(); }

    LevelModeData<StarLevelRemoteData> _modeData{"StarLevelModeData", "Star Level System "};
    StarLevelCalculationSystem _starCalculationSystem;
};

} // namespace velkit
