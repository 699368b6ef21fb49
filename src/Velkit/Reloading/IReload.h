#pragma once

namespace velkit {

/// A system that must let go of its runtime state before all systems are initialised anew.
class IReload {
public:
    virtual ~IReload() = default;
    virtual void Uninitialize() = 0;
};

} // namespace velkit
