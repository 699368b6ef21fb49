/*
 * Holds the vibration switch twice, as a stored variable and as the working copy that `PlayImpact`
 * tests.
 */
#pragma once

#include "Velkit/Haptics/HapticImpact.h"
#include "Velkit/Variables/DBVariable.h"

namespace velkit {

struct VibrationSettings {
    int Milliseconds = 0;
    /// From 1 to 255.
    int Amplitude = 0;
};

/// Short vibrations, behind the player's switch.
class HapticSystem : public Object {
public:
    // Until this runs the working copy is false, so nothing vibrates.
    void Initialize() { _state = _hapticsState.GetValue(); }
    void PlayImpact(HapticImpact feedback);
    void ToggleHapticState();
    bool HatpicState() const { return _state; }

    static VibrationSettings GetVibrationSettings(HapticImpact feedback);

private:
    DBBool _hapticsState{"HapticsState"};
    bool _state = false;
};

} // namespace velkit
