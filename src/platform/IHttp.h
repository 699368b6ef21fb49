#pragma once

#include "platform/Service.h"

namespace platform {

struct HttpRequest {
    std::string Url;
    /// With a body the request is a POST.
    std::optional<std::string> JsonBody;
    int TimeoutSeconds = 30;
};

/// Web requests, made off the main thread. Only https is spoken, and http to this machine; certificates are checked.
class IHttp {
public:
    static std::unique_ptr<IHttp> CreateDefault();
    virtual ~IHttp() = default;

    /// The body of a successful answer. Any other outcome fails the future.
    virtual Future<std::string> Send(HttpRequest request) = 0;
};

} // namespace platform
