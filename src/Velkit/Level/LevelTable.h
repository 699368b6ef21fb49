#pragma once

#include <vector>

namespace velkit {

/// The row of a table that applies to a level index. Each row applies from the level numbered `LevelId` on; the last
/// also covers the levels before the first. The table must not be empty.
template <class Row> const Row& RowForLevel(const std::vector<Row>& table, int levelIndex) {
    const int number = levelIndex + 1;
    const Row& last = table.at(table.size() - 1);
    for (std::size_t i = 0; number < last.LevelId && i + 1 < table.size(); ++i) {
        if (table[i].LevelId <= number && number < table[i + 1].LevelId) {
            return table[i];
        }
    }
    return last;
}

} // namespace velkit
