#pragma once

#include "engine/core/Random.h"
#include "puzzle/board/GridUtility.h"
#include "puzzle/config/ArrowLevelData.h"

#include <array>
#include <optional>
#include <set>

namespace puzzle {

/// A board's size and its usable cells.
struct QuivanIndicesData {
    int XSize = 0;
    int YSize = 0;
    std::vector<int> AllIndices;

    Cell IdxToCoord(int index) const { return GridUtility::GetGridTilePosition(index, XSize); }
    int CoordToIdx(Cell cell) const { return GridUtility::GetTileIndex(cell, XSize); }
    bool InBounds(Cell cell) const { return cell.X >= 0 && cell.X < XSize && cell.Z >= 0 && cell.Z < YSize; }
};

/// Fills a shape with random arrows. It promises no solution, and heads a bent arrow along its tail's segment,
/// so its work must be mended before it is played (see `levels scatter`).
namespace ArrowsAllocator {

using Cells = std::set<int>;

inline constexpr std::array<Cell, 4> Directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

/// Differs on every call. Arrows have at least three cells.
std::vector<ArrowLevelData> AllocateArrows(const QuivanIndicesData& data, int minArrowLength, int maxArrowLength);
std::vector<ArrowLevelData> AllocateArrows(const QuivanIndicesData& data, int minArrowLength, int maxArrowLength,
                                           Random& rng);

std::optional<int> PickRandomStart(const Cells& available, const Cells& used, const QuivanIndicesData& board,
                                   int minArrowLength, Random& rng);
/// Whether a straight run of unused cells, usable or not, is long enough.
bool CanGrowArrow(int startIdx, const Cells& used, const QuivanIndicesData& board, int minArrowLength);
/// The cells it takes stay used, even when they are too few for an arrow.
std::optional<ArrowLevelData> GrowArrow(int start, const Cells& available, Cells& used, const QuivanIndicesData& board,
                                        int minArrowLength, int maxArrowLength, Random& rng);
/// One of the two steps at right angles.
Cell GetNewDirection(Cell current, Random& rng);
/// Anything that is no step counts as up.
ArrowDirection DirectionFromDelta(Cell delta);
void PrintResults(const std::vector<ArrowLevelData>& arrows, const Cells& available, const QuivanIndicesData& board);

} // namespace ArrowsAllocator

} // namespace puzzle
