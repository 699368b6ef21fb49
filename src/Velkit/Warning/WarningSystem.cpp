#include "Velkit/Warning/WarningSystem.h"

namespace velkit {

void WarningSystem::AddWarning(WarningType type) {
    // TODO(Warning)
    _warnings.insert(type);
}

void WarningSystem::RemoveWarning(WarningType type) {
    // TODO(Warning)
    _warnings.erase(type);
}

bool WarningSystem::CanShowWarnings() const {
    // TODO(Warning)
    return !_warnings.empty() && !_warningsShown;
}

} // namespace velkit
