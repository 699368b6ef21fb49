#pragma once

#include "platform/Service.h"

namespace platform {

NAMED_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);

struct CloudAppOptions {
    /// The app's name.
    std::string Environment;
    std::string ProjectId;
    std::string AppId;
    std::string ApiKey;
    RECORD_FIELDS(Environment, ProjectId, AppId, ApiKey);
};

/// The cloud platform's app object, under which its other services run.
class ICloudApp {
public:
    static std::unique_ptr<ICloudApp> CreateDefault();
    virtual ~ICloudApp() = default;

    virtual Future<DependencyStatus> CheckDependencies() = 0;
    virtual Future<> FixDependencies() = 0;
    virtual void CreateApp(const CloudAppOptions& options) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual bool IsAnalyticsCollectionEnabled() const = 0;
    /// This installation's auth token. It is a secret: never log it.
    virtual Future<std::string> GetInstallationToken(bool forceRefresh) = 0;
};

} // namespace platform
