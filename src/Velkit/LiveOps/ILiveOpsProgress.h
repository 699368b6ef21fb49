#pragma once

namespace velkit {

/// How the level flow moves the live events.
class ILiveOpsProgress {
public:
    virtual ~ILiveOpsProgress() = default;

    /// For events that count wins.
    virtual void IncrementProgress() = 0;
    /// For events that count points.
    virtual void IncrementProgress(int progress) = 0;
    /// The points that the level now starting is worth.
    virtual void UpdateProgressAtRisk(int progress) = 0;
    virtual void ResetProgress() = 0;
    /// Whether an event wants the player taken home after a win.
    virtual bool CanShowLiveOpsProgressOnLevelComplete() = 0;
};

} // namespace velkit
