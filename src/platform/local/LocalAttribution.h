#pragma once

#include "platform/IAttribution.h"
#include "platform/local/LocalService.h"

namespace platform {

/// The id is made once and kept, unless the service's "id" setting gives one. It is known offline too.
class LocalAttribution final : public LocalService, public IAttribution {
public:
    LocalAttribution();

    void Start(AttributionConfig config) override;
    void EndFirstSessionDelay() override;
    bool IsEnabled() const override { return _config.has_value(); }
    Future<std::string> GetAdId() override;
    void AddGlobalCallbackParameter(std::string name, std::string value) override;
    void TrackEvent(AttributionEvent event) override;

    int64_t SessionsSent() const { return _saved.SessionsSent; }
    const OrderedMap<std::string, std::string>& GlobalCallbackParameters() const { return _globalParameters; }

private:
    struct Saved {
        std::string AdId;
        int64_t SessionsSent = 0;
        RECORD_FIELDS(AdId, SessionsSent);
    };

    void SendSession();

    Saved _saved = Load<Saved>();
    std::optional<AttributionConfig> _config;
    OrderedMap<std::string, std::string> _globalParameters;
};

} // namespace platform
