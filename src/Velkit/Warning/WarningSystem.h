#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Module/IModule.h"
#include "Velkit/Warning/WarningType.h"

#include <set>

namespace velkit {

/// Keeps the list of what is at risk when the player gives a level up.
class WarningSystem : public Object, public IModule {
public:
    void AddWarning(WarningType type);
    void RemoveWarning(WarningType type);

    /// A warning is registered, and none was shown since the last module event.
    bool CanShowWarnings() const;
    bool WarningsShown() const { return _warningsShown; }
    void SetWarningsShown(bool shown) { _warningsShown = shown; }

private:
    std::set<WarningType> _warnings;
    bool _warningsShown = false;
};

} // namespace velkit
