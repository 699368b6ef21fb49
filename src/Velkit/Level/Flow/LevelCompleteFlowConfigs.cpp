#include "Velkit/Level/Flow/LevelCompleteFlowConfigs.h"

namespace velkit {

int LevelCompleteFlowConfigs::GetProgress(LevelDifficultyType levelDifficulty) const {
    for (auto entry = ProgressData.rbegin(); entry != ProgressData.rend(); ++entry) {
        if (entry->LevelDifficulty == levelDifficulty) {
            return entry->Progress;
        }
    }
    throw ArgumentError(fmt::format("No progress is set for the difficulty {}", levelDifficulty));
}

} // namespace velkit
