#pragma once

#include "platform/Service.h"

namespace platform {

NAMED_ENUM(ServiceState, Online, Slow, Offline, Failing);

/// A local service's name in services.json. Define one as a constant in the service's own file.
class ServiceName {
public:
    explicit ServiceName(std::string_view name);

    static std::vector<std::string_view> All();

    std::string_view Text;
};

/// The data folder's services.json: `{"all": "online", "documents": "slow", "functions": {"state": "online",
/// "allowList": []}}`. A service without an entry of its own takes that of "all". Changes are written back.
namespace ServiceSettings {

ServiceState StateOf(std::string_view service);
/// Setting "all" also sets every service. Throws `ArgumentError` for a name that no service has.
void SetState(std::string_view service, ServiceState state);
/// The same with the state by its name, in any case.
void SetState(std::string_view service, std::string_view state);

/// One of a service's own settings; null when it is not given.
Json Get(std::string_view service, std::string_view setting);
void Set(std::string_view service, std::string_view setting, Json value);

/// How long a slow service takes over each answer: its "slowSeconds", or 3.
float SlowSeconds(std::string_view service);

} // namespace ServiceSettings
} // namespace platform
