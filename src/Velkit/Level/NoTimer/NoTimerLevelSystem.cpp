/*
 * Supplies what this mode has to choose for itself: its views, and a data system whose records are
 * plain BaseLevelInfo with nothing added.
 */
#include "Velkit/Level/NoTimer/NoTimerLevelSystem.h"

#include "Velkit/Level/BaseLevelInfo.h"

namespace velkit {

BaseLevelViewsData NoTimerLevelSystem::ViewsData() const {
    return {"NoTimerLevelView", "BasicLevelCompleteView"};
}

std::unique_ptr<BaseLevelDataSystem> NoTimerLevelSystem::MakeDataSystem(const CatalogueConfig& catalogue) {
    return std::make_unique<LevelDataSystemWith<BaseLevelInfo>>(catalogue, Settings());
}

} // namespace velkit
