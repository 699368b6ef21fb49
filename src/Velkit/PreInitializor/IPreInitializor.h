#pragma once

namespace velkit {

/// A system that registers its remote defaults, or builds lookup tables, before any system is initialised.
class IPreInitializor {
public:
    virtual ~IPreInitializor() = default;

    /// Runs again on every in-place reload.
    virtual void PreInitialize() = 0;
};

} // namespace velkit
