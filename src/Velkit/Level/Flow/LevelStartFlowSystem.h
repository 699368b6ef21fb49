#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/Flow/BaseLevelFlowSystem.h"
#include "Velkit/LiveOps/ILiveOpsLevelFlow.h"

#include <deque>
#include <functional>

namespace velkit {

/// Shows what comes before play, one screen after the other, and then the banner.
class LevelStartFlowSystem : public BaseLevelFlowSystem, public ILiveOpsLevelFlow {
public:
    void InitiateFlow() override;
    void ResetFlow() override;
    void LiveOpsRestartFlowCompleted() override;

private:
    /// Calls `next` when its screen is done, or at once when it has nothing to show.
    using Step = std::function<void(Action next)>;

    void RunQueue();
    void ExecuteLevelStartFlow();

    std::deque<Step> _levelStartFlowQueue;
    /// The queue waits for the popups that follow a restart.
    bool _isLevelStartSkipped = false;
};

} // namespace velkit
