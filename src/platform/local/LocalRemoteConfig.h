#pragma once

#include "platform/IRemoteConfig.h"
#include "platform/local/LocalService.h"

namespace platform {

/// Serves the data folder's remote-config.json, an object from topic to payload.
class LocalRemoteConfig final : public LocalService, public IRemoteConfig {
public:
    LocalRemoteConfig();

    /// Sets a topic's value on the server's side, to be found by the next fetch. It need not be valid JSON.
    static void Publish(const std::string& topic, const std::string& text);

    Future<> SetDefaults(OrderedMap<std::string, std::string> defaults) override;
    Future<> Fetch(int cacheExpirationSeconds) override;
    Future<> Activate() override;
    std::vector<std::string> Keys() const override;
    std::string GetText(const std::string& key) const override;

private:
    using Values = OrderedMap<std::string, std::string>;

    struct Cache {
        Values Fetched;
        std::optional<int64_t> FetchTime;
        RECORD_FIELDS(Fetched, FetchTime);
    };

    Cache _cache = Load<Cache>();
    Values _defaults;
    Values _active;
};

} // namespace platform
