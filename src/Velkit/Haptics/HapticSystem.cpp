/*
 * Maps an impact's strength to a fixed length and amplitude, and vibrates only while the switch is
 * on.
 */
#include "Velkit/Haptics/HapticSystem.h"

#include "engine/device/Device.h"

namespace velkit {

void HapticSystem::PlayImpact(HapticImpact feedback) {
    if (_state) {
        const VibrationSettings settings = GetVibrationSettings(feedback);
        Device::Get().Vibrate(settings.Milliseconds, settings.Amplitude);
    }
}

void HapticSystem::ToggleHapticState() {
    _state = !_state;
    // Stored at once, so that a later `Initialize` reads the same choice.
    _hapticsState.SetValue(_state);
}

VibrationSettings HapticSystem::GetVibrationSettings(HapticImpact feedback) {
    switch (feedback) {
    case HapticImpact::Light:
        return {10, 50};
    case HapticImpact::Medium:
        return {20, 150};
    case HapticImpact::Heavy:
        return {30, 255};
    }
    // Reached only by a value outside the three names.
    return {15, 100};
}

} // namespace velkit
