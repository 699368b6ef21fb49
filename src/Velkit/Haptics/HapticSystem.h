#pragma once

#include "Velkit/Haptics/HapticImpact.h"
#include "Velkit/Kit.h"

namespace velkit {

/// Short vibrations, behind the player's switch.
class HapticSystem : public Object {
public:
    void Initialize();
    void PlayImpact(HapticImpact feedback);
    void ToggleHapticState();
    bool HatpicState() const;
};

} // namespace velkit
