#pragma once

#include <vector>

namespace velkit {

class IPreInitializor;

/// Gives the pre-initialisers in the order in which they run.
class IPreInitializorCreator {
public:
    virtual ~IPreInitializorCreator() = default;
    virtual std::vector<IPreInitializor*> GetPreInitializors() const = 0;
};

} // namespace velkit
