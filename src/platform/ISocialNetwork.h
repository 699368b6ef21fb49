#pragma once

#include "platform/Service.h"

namespace platform {

/// The social network's SDK, which is only told that the app was opened.
class ISocialNetwork {
public:
    static std::unique_ptr<ISocialNetwork> CreateDefault();
    virtual ~ISocialNetwork() = default;

    virtual Future<> Initialize() = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsAppActivated() const = 0;
};

} // namespace platform
