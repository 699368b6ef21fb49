#pragma once

#include "platform/Service.h"

namespace platform {

/// Collects faults that the game survived.
class ICrashReporter {
public:
    static std::unique_ptr<ICrashReporter> CreateDefault();
    virtual ~ICrashReporter() = default;

    virtual void ReportException(const std::string& message) = 0;
    /// The latest reports, oldest first.
    virtual std::vector<std::string> Reports() const = 0;
};

} // namespace platform
