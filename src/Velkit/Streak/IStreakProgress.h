#pragma once

namespace velkit {

/// How the level flow moves the win streak.
class IStreakProgress {
public:
    virtual ~IStreakProgress() = default;

    virtual void IncrementProgress() = 0;
    virtual void ResetProgress() = 0;
};

} // namespace velkit
