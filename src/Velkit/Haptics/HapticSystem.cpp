#include "Velkit/Haptics/HapticSystem.h"

namespace velkit {

void HapticSystem::Initialize() {
    // TODO(Haptics)
}

void HapticSystem::PlayImpact(HapticImpact /*feedback*/) {
    // TODO(Haptics)
}

void HapticSystem::ToggleHapticState() {
    // TODO(Haptics)
}

bool HapticSystem::HatpicState() const {
    // TODO(Haptics)
    return true;
}

} // namespace velkit
