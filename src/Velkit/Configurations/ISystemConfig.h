#pragma once

namespace velkit {

/// The registry as the in-place reload sees it.
class ISystemConfig {
public:
    virtual ~ISystemConfig() = default;

    /// Pre-initialises and initialises every system again.
    virtual void Reload() = 0;
};

} // namespace velkit
