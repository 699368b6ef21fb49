#pragma once

#include <memory>
#include <string>

namespace publisher {

/// The base of every settings record of the suite.
struct ITovoSettingsInfo {
    virtual ~ITovoSettingsInfo() = default;
};

/// A part of the suite whose settings can be read and replaced by its name.
class ITovoSettingsProvider {
public:
    virtual ~ITovoSettingsProvider() = default;

    virtual std::string Name() const = 0;
    virtual std::shared_ptr<ITovoSettingsInfo> GetSettings() = 0;
    virtual void ApplySettings(std::shared_ptr<ITovoSettingsInfo> settings) = 0;
};

} // namespace publisher
