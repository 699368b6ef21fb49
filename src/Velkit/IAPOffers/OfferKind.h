/*
 * Gives a kind of offer its typed settings and lets a remote topic change them. The constructor
 * loads the local file; PreInitialize() then registers those values as the defaults, and a payload
 * that arrives is written over the settings in memory. The two virtual hooks carry a kind's own
 * fields out to the defaults and back in.
 */
#pragma once

#include "Velkit/IAPOffers/BaseOfferSystem.h"
#include "Velkit/Remote/RemoteTopic.h"

namespace velkit {

/// An offer system with its settings, from config/offers/<Kind>.json, and its topic, "<Kind>Offer_System".
template <class Config = OfferSystemConfig, class RemoteData = BaseOfferSystemRemoteData>
class OfferKind : public BaseOfferSystem {
public:
    void PreInitialize() final {
        RemoteData defaults;
        defaults.AutoFullScreenOfferUnlockingLevel = _config.AutoFullScreenOfferUnlockingLevel;
        defaults.AutoFullScreenOfferCoolDownDuration = _config.AutoFullScreenOfferCoolDownDuration;
        InitializeDefaultValues(defaults);

        // The defaults must be complete by now, including the kind's own.
        _remoteData.Register(defaults, [this](const RemoteData& data) {
            _config.AutoFullScreenOfferUnlockingLevel = data.AutoFullScreenOfferUnlockingLevel;
            _config.AutoFullScreenOfferCoolDownDuration = data.AutoFullScreenOfferCoolDownDuration;
            Log::Info("{} {}", _remoteData.Topic(), _remoteData.Payload().Dump());
            // Last, so that the kind finds the shared fields already updated.
            ReadDataFromCloud(data);
        });
    }

    Config& Settings() final { return _config; }
    const Config& Settings() const final { return _config; }

protected:
    // OfferType::Starter, for instance, gives offers/Starter and StarterOffer_System.
    explicit OfferKind(velkit::OfferType type)
        : BaseOfferSystem(type), _config(LoadConfig<Config>(fmt::format("offers/{}", NameOf(type)))),
          _remoteData(fmt::format("{}Offer_System", NameOf(type))) {}

    // For what a kind adds to the remote record.
    virtual void InitializeDefaultValues(RemoteData& /*defaults*/) const {}
    virtual void ReadDataFromCloud(const RemoteData& /*data*/) {}

    Config _config;

private:
    RemoteTopic<RemoteData> _remoteData;
};

} // namespace velkit
