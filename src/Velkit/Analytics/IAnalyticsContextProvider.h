#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// The events to which other systems may add parameters.
NAMED_ENUM(AnalyticsEventId, LevelStart, LevelFail, LevelStep, LevelComplete, BoosterUsed);

/// Adds what a system knows to analytics events. Subscribe at AnalyticsSystem::Providers.
class IAnalyticsContextProvider {
public:
    virtual ~IAnalyticsContextProvider() = default;

    virtual bool Supports(AnalyticsEventId eventId) = 0;
    /// `data` is the object that holds the event's parameters.
    virtual void Populate(AnalyticsEventId eventId, Json& data) = 0;
};

} // namespace velkit
