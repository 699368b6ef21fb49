/*
 * Declares how the game reports design, progression and ad events, with enums for the fixed
 * choices. `CreateDefault` hands ownership of the implementation to its caller.
 */
#pragma once

#include "platform/Service.h"

namespace platform {

NAMED_ENUM(ProgressionStatus, Start, Complete, Fail);
NAMED_ENUM(AdAction, Show, RewardReceived);
NAMED_ENUM(AdKind, Interstitial, RewardedVideo);

/// The game-analytics SDK.
class IGameAnalytics {
public:
    static std::unique_ptr<IGameAnalytics> CreateDefault();
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // Leaving out `value` is distinct from passing zero.
    virtual void NewDesignEvent(const std::string& name, std::optional<float> value = {}) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void NewAdEvent(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement) = 0;
};

} // namespace platform
