#include "Velkit/Meta/Saga/SagaGatedMeta.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/StarSystem/IStarLevelSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"

namespace velkit {

SagaGatedMeta* SagaGatedMeta::Active() {
    return dynamic_cast<SagaGatedMeta*>(&Systems().MetaSystem().Meta());
}

bool SagaGatedMeta::CanMoveToNextLevel() const {
    ILevelSystem& levels = Systems().LevelSystem();
    const auto& stars = dynamic_cast<const IStarLevelSystem&>(levels.LevelMode());
    const SagaZoneData zone = GetCurrentZoneData(levels.MaxUnlockedLevel());
    const int lastLevel = zone.EndLevel - 1;
    if (levels.MaxUnlockedLevel() < lastLevel) {
        return !stars.IsLastLevelReplay();
    }
    return levels.StarProgression().HasPlayedLevel(lastLevel) && stars.TotalStars() >= zone.StarsRequired;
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
