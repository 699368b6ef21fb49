#pragma once

#include <vector>

namespace velkit {

class IModule;

/// Gives the modules in the order in which they hear the game's events.
class IModuleCreator {
public:
    virtual ~IModuleCreator() = default;
    virtual std::vector<IModule*> GetModules() const = 0;
};

} // namespace velkit
