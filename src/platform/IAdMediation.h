#pragma once

#include "platform/Service.h"

namespace platform {

/// The ad-mediation SDK. The publisher's suite starts it.
class IAdMediation {
public:
    static std::unique_ptr<IAdMediation> CreateDefault();
    virtual ~IAdMediation() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    Signal<> OnSdkInitialized;
};

} // namespace platform
