/*
 * Finds a difficulty's points in the configured list with EntryForDifficulty and returns just the
 * number.
 */
#include "Velkit/Level/Flow/LevelCompleteFlowConfigs.h"

#include "Velkit/Level/LevelTable.h"

namespace velkit {

int LevelCompleteFlowConfigs::GetProgress(LevelDifficultyType levelDifficulty) const {
    return EntryForDifficulty(ProgressData, levelDifficulty).Progress;
}

} // namespace velkit
