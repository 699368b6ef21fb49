#pragma once

#include "platform/Service.h"

namespace platform {

/// The game-analytics SDK.
class IGameAnalytics {
public:
    static std::unique_ptr<IGameAnalytics> CreateDefault();
    virtual ~IGameAnalytics() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

} // namespace platform
