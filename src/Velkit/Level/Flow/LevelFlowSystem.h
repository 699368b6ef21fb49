#pragma once

#include "Velkit/Game/LoadHomeContextType.h"
#include "Velkit/Kit.h"
#include "Velkit/Level/Flow/BaseLevelCompleteFlowSystem.h"
#include "Velkit/Level/Flow/LevelGameplayFlowSystem.h"
#include "Velkit/Level/Flow/LevelStartFlowSystem.h"
#include "Velkit/Module/IModule.h"

#include <memory>

namespace velkit {

/// Turns the module events into the three flows around a level.
class LevelFlowSystem : public Object, public IModule {
public:
    LevelStartFlowSystem& LevelStartFlow() { return _levelStartFlow; }
    LevelGameplayFlowSystem& LevelGameplayFlow() { return _levelGameplayFlow; }
    /// A LevelCompleteStarFlowSystem when the mode has stars.
    BaseLevelCompleteFlowSystem& LevelCompleteFlow();

    void LevelStart() override;
    void LevelComplete() override;
    void LevelFail() override { ResetFlows(); }
    void LoadHomeView(LoadHomeContextType /*contextType*/) override { ResetFlows(); }
    void RestartLevel() override { ResetFlows(); }

private:
    void ResetFlows();

    LevelStartFlowSystem _levelStartFlow;
    LevelGameplayFlowSystem _levelGameplayFlow;
    std::unique_ptr<BaseLevelCompleteFlowSystem> _levelCompleteFlow;
};

} // namespace velkit
