#pragma once

#include "platform/Service.h"

namespace platform {

/// A back end that takes named events. Sending never fails and never waits.
class IEventCollector {
public:
    virtual ~IEventCollector() = default;
    virtual void LogEvent(std::string_view name, const Json& parameters = {}) = 0;
};

class ICloudAnalytics : public IEventCollector {
public:
    static std::unique_ptr<ICloudAnalytics> CreateDefault();
};

/// Where the publisher's analytics runtime delivers.
class IPublisherAnalytics : public IEventCollector {
public:
    static std::unique_ptr<IPublisherAnalytics> CreateDefault();
};

} // namespace platform
