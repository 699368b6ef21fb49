#pragma once

#include "platform/Service.h"

namespace platform {

/// Functions that run in the cloud.
class ICallableFunctions {
public:
    static std::unique_ptr<ICallableFunctions> CreateDefault();
    virtual ~ICallableFunctions() = default;

    virtual Future<Json> Call(std::string function, Json arguments) = 0;
};

} // namespace platform
