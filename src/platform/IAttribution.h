#pragma once

#include "platform/Service.h"

namespace platform {

struct AttributionConfig {
    std::string AppToken;
    bool IsProduction = false;
    /// Holds the first session back until `EndFirstSessionDelay`.
    bool DelayFirstSession = false;
    bool TrackPreinstalledApps = false;
    bool LogVerbosely = false;
    std::function<void(const std::string& message)> SessionFailure;
};

struct AttributionEvent {
    /// An event without one is refused.
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
    std::string TransactionId;
    OrderedMap<std::string, std::string> PartnerParameters;
    OrderedMap<std::string, std::string> CallbackParameters;
    RECORD_FIELDS(Revenue, Currency, TransactionId, PartnerParameters, CallbackParameters);
};

/// The attribution SDK, which also gives the id that the player's cloud save is kept under.
class IAttribution {
public:
    static std::unique_ptr<IAttribution> CreateDefault();
    virtual ~IAttribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    virtual bool IsEnabled() const = 0;
    /// The device's id. It outlives the preferences.
    virtual Future<std::string> GetAdId() = 0;
    virtual void AddGlobalCallbackParameter(std::string name, std::string value) = 0;
    virtual void TrackEvent(AttributionEvent event) = 0;
};

} // namespace platform
