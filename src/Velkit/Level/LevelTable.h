#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Level/LevelDifficultyType.h"
#include "Velkit/Utility/Collections.h"

#include <vector>

namespace velkit {

/// The row of a table that applies to a level index. Each row applies from the level numbered `LevelId` on; the last
/// also covers the levels before the first. The table must not be empty.
template <class Row> const Row& RowForLevel(const std::vector<Row>& table, int levelIndex) {
    return Utility::BracketRow(table, &Row::LevelId, levelIndex + 1);
}

/// The last row of a table that names a difficulty as its `LevelDifficulty`. Throws when there is none.
template <class Row> const Row& EntryForDifficulty(const std::vector<Row>& table, LevelDifficultyType difficulty) {
    for (auto row = table.rbegin(); row != table.rend(); ++row) {
        if (row->LevelDifficulty == difficulty) {
            return *row;
        }
    }
    throw ArgumentError(fmt::format("Nothing is configured for the difficulty {}", difficulty));
}

} // namespace velkit
