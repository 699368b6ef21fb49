#pragma once

#include "puzzle/board/GridUtility.h"
#include "puzzle/config/QuivarnLevelData.h"

/// Writes a level by hand. An arrow's cells are given head first, and its heading follows from the first two:
///
///     LevelBuilder(6, 6).Arrow({{2, 0}, {1, 0}}).Tunnel({{4, 0}, {5, 0}, {5, 1}}, 1)
class LevelBuilder {
public:
    using Cells = std::vector<puzzle::Cell>;

    LevelBuilder(int columns, int rows);

    LevelBuilder& Arrow(const Cells& cells, puzzle::ArrowColorType color = puzzle::ArrowColorType::Default);
    LevelBuilder& Bomb(const Cells& cells, int moves);
    LevelBuilder& Golden(const Cells& cells, int coins);
    LevelBuilder& Twin(const Cells& first, const Cells& second);
    /// The two bodies share their tail cell.
    LevelBuilder& Bidirectional(const Cells& first, const Cells& second);
    LevelBuilder& Tunnel(const Cells& cells, int capacity);

    const puzzle::QuivarnLevelData& Record() const { return _level; }
    operator const puzzle::QuivarnLevelData&() const { return _level; }

private:
    std::vector<int> IndicesOf(const Cells& cells) const;
    puzzle::ArrowLevelData Body(const Cells& cells, puzzle::ArrowMechanicType mechanic, int count = 0) const;
    LevelBuilder& Linked(const Cells& first, const Cells& second, puzzle::ArrowMechanicType mechanic);

    puzzle::QuivarnLevelData _level;
};
