#include "Velkit/Meta/Saga/SagaGatedMeta.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"

namespace velkit {

bool SagaGatedMeta::CanMoveToNextLevel() const {
    return true;
}

SagaZoneData SagaGatedMeta::GetCurrentZoneData(int currentLevel) const {
    int previous = 0;
    for (const SagaGatesData& gate : _gates) {
        if (currentLevel < gate.Level) {
            return {previous + 1, gate.Level, gate.Stars, gate.Level - previous};
        }
        previous = gate.Level;
    }
    const int width = _gates.back().Level - _gates[_gates.size() - 2].Level;
    const int start = width * (currentLevel / width);
    return {start + 1, start + width, _gates.back().Stars, width};
}

void SagaGatedMeta::LevelReplayedFromLevelComplete(bool /*isFreshLevelReplayed*/) {
    // TODO(Saga)
}

} // namespace velkit
