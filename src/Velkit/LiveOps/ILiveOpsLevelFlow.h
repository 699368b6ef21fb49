#pragma once

namespace velkit {

/// Hears that the popups which follow a restart are all closed.
class ILiveOpsLevelFlow {
public:
    virtual ~ILiveOpsLevelFlow() = default;
    virtual void LiveOpsRestartFlowCompleted() = 0;
};

} // namespace velkit
