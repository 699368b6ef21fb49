/*
 * Builds the level-complete flow that suits the level mode, and starts or resets the three flows
 * as the level moves on.
 */
#include "Velkit/Level/Flow/LevelFlowSystem.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/Flow/LevelCompleteStarFlowSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"

namespace velkit {

BaseLevelCompleteFlowSystem& LevelFlowSystem::LevelCompleteFlow() {
    // The choice is made once, on first use, and kept. The star flow holds a reference to the
    // mode, which must therefore outlive it.
    if (!_levelCompleteFlow) {
        if (auto* mode = dynamic_cast<IStarLevelSystem*>(&Systems().LevelSystem().LevelMode())) {
            _levelCompleteFlow = std::make_unique<LevelCompleteStarFlowSystem>(*mode);
        } else {
            _levelCompleteFlow = std::make_unique<LevelCompleteFlowSystem>();
        }
    }
    return *_levelCompleteFlow;
}

void LevelFlowSystem::LevelStart() {
    LevelCompleteFlow().ResetFlow();
    _levelStartFlow.InitiateFlow();
    LevelCompleteFlow().PreInitiateFlow();
}

void LevelFlowSystem::LevelComplete() {
    // Resetting the earlier flows first keeps a waiting start screen from advancing over the
    // level-complete screens.
    _levelStartFlow.ResetFlow();
    _levelGameplayFlow.ResetFlow();
    LevelCompleteFlow().InitiateFlow();
}

void LevelFlowSystem::ResetFlows() {
    _levelStartFlow.ResetFlow();
    _levelGameplayFlow.ResetFlow();
    LevelCompleteFlow().ResetFlow();
}

} // namespace velkit
