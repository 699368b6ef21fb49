#pragma once

#include "Velkit/Kit.h"
#include "Velkit/MechanicUnlock/MechanicTypes.h"

namespace velkit {

/// Knows which mechanics the player has reached.
class MechanicUnlockSystem : public Object {
public:
    // TODO(MechanicUnlockSystem)
    bool IsMechanicUnlocked(MechanicTypes /*mechanicType*/) const { return false; }
};

} // namespace velkit
