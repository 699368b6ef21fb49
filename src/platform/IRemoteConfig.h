#pragma once

#include "platform/Service.h"

namespace platform {

/// The cloud's remote configuration: texts by key, which take effect once fetched and activated.
class IRemoteConfig {
public:
    static std::unique_ptr<IRemoteConfig> CreateDefault();
    virtual ~IRemoteConfig() = default;

    /// The values of the keys that the server does not have.
    virtual Future<> SetDefaults(OrderedMap<std::string, std::string> defaults) = 0;
    /// Values fetched less than `cacheExpirationSeconds` ago are not fetched again.
    virtual Future<> Fetch(int cacheExpirationSeconds) = 0;
    virtual Future<> Activate() = 0;

    virtual std::vector<std::string> Keys() const = 0;
    virtual std::string GetText(const std::string& key) const = 0;
};

} // namespace platform
