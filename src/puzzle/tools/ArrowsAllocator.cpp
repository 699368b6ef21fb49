/*
 * Packs arrows into a board by chance, one after another. A round picks an unused start cell with
 * a straight run of room, then walks from it at random until the arrow reaches its target length
 * or is blocked. Both steps share `used`: growth claims cells in it, and the pick leaves those
 * out. At the end the arrows are logged, along with the cells they did not cover.
 */
#include "puzzle/tools/ArrowsAllocator.h"

#include "puzzle/board/ArrowUtility.h"

#include <algorithm>
#include <fmt/format.h>
#include <random>

namespace puzzle::ArrowsAllocator {
namespace {

constexpr int ShortestArrow = 3;
constexpr int MostTurns = 4;
constexpr float TurnChance = 0.25f;

template <class Indices>
std::string Describe(const Indices& indices, const QuivanIndicesData& board, std::string_view separator) {
    std::vector<std::string> cells;
    for (const int index : indices) {
        const Cell cell = board.IdxToCoord(index);
        cells.push_back(fmt::format("({},{})", cell.X, cell.Z));
    }
    return fmt::to_string(fmt::join(cells, separator));
}

} // namespace

std::vector<ArrowLevelData> AllocateArrows(const QuivanIndicesData& data, int minArrowLength, int maxArrowLength) {
    Random rng(std::random_device{}());
    return AllocateArrows(data, minArrowLength, maxArrowLength, rng);
}

std::vector<ArrowLevelData> AllocateArrows(const QuivanIndicesData& data, int minArrowLength, int maxArrowLength,
                                           Random& rng) {
    const int shortest = std::max(ShortestArrow, minArrowLength);
    const Cells available(data.AllIndices.begin(), data.AllIndices.end());
    Cells used;
    std::vector<ArrowLevelData> arrows;
    // A round claims at least its start cell, even if no arrow comes of it, so the candidates
    // shrink and the loop ends. Rounds can fail because the start has room in some direction,
    // while growth picks its own at random.
    while (const auto start = PickRandomStart(available, used, data, shortest, rng)) {
        if (auto arrow = GrowArrow(*start, available, used, data, shortest, maxArrowLength, rng)) {
            arrows.push_back(std::move(*arrow));
        }
    }
    PrintResults(arrows, available, data);
    return arrows;
}

std::optional<int> PickRandomStart(const Cells& available, const Cells& used, const QuivanIndicesData& board,
                                   int minArrowLength, Random& rng) {
    std::vector<int> candidates;
    std::ranges::copy_if(available, std::back_inserter(candidates), [&](int cell) {
        return !used.contains(cell) && CanGrowArrow(cell, used, board, minArrowLength);
    });
    if (candidates.empty()) {
        return std::nullopt;
    }
    return candidates[rng.Range(0, static_cast<int>(candidates.size()))];
}

bool CanGrowArrow(int startIdx, const Cells& used, const QuivanIndicesData& board, int minArrowLength) {
    return std::ranges::any_of(Directions, [&](Cell step) {
        // Counts from 1 because the caller has already tested the start cell: a length of 3 needs
        // two more cells.
        for (int count = 1; count < minArrowLength; ++count) {
            const Cell next = board.IdxToCoord(startIdx) + step * count;
            if (!board.InBounds(next) || used.contains(board.CoordToIdx(next))) {
                return false;
            }
        }
        return true;
    });
}

std::optional<ArrowLevelData> GrowArrow(int start, const Cells& available, Cells& used, const QuivanIndicesData& board,
                                        int minArrowLength, int maxArrowLength, Random& rng) {
    if (maxArrowLength < minArrowLength - 1) {
        throw ArgumentError(fmt::format("No arrow is between {} and {} cells long.", minArrowLength, maxArrowLength));
    }
    std::vector<int> cells{start};
    used.insert(start);
    // The upper bound is exclusive, so lengths 3 and 6 give Range(3, 7) and a target from 3 to 6.
    // The cap at INT_MAX - 1 keeps the + 1 from overflowing.
    const int target = rng.Range(minArrowLength, std::min(maxArrowLength, INT_MAX - 1) + 1);
    int turns = rng.Range(1, MostTurns + 1);
    Cell step = Directions[rng.Range(0, Directions.size())];
    while (std::ssize(cells) < target) {
        if (turns > 0 && rng.Value() < TurnChance) {
            step = GetNewDirection(step, rng);
            --turns;
        }
        const Cell next = board.IdxToCoord(cells.back()) + step;
        const int index = board.CoordToIdx(next);
        // The insert both tests and claims the cell, so it comes last: earlier, it would mark
        // cells the arrow cannot take. The index is of use only once the bounds are checked.
        if (!board.InBounds(next) || !available.contains(index) || !used.insert(index).second) {
            break;
        }
        cells.push_back(index);
    }
    // The subtraction below needs two cells, whatever the minimum.
    if (std::ssize(cells) < std::max(minArrowLength, 2)) {
        return std::nullopt;
    }
    // The first cell is the head. A straight arrow grown over (2,0), (2,1), (2,2) gives (0,-1),
    // which points out of the head and away from the body.
    const Cell delta = board.IdxToCoord(cells[cells.size() - 2]) - board.IdxToCoord(cells.back());
    return ArrowLevelData{.Direction = DirectionFromDelta(delta), .Indices = std::move(cells)};
}

Cell GetNewDirection(Cell current, Random& rng) {
    std::vector<Cell> turns;
    std::ranges::copy_if(Directions, std::back_inserter(turns),
                         [&](Cell step) { return step != current && step != current * -1; });
    // Without the current step and its opposite, two of the four are left.
    return turns[rng.Range(0, 2)];
}

ArrowDirection DirectionFromDelta(Cell delta) {
    return std::ranges::count(Directions, delta) > 0 ? ArrowUtility::GetArrowDirection(delta) : ArrowDirection::Up;
}

void PrintResults(const std::vector<ArrowLevelData>& arrows, const Cells& available, const QuivanIndicesData& board) {
    Log::Info("✅ Arrows Generated:");
    // Worked out from the arrows and not from `used`, so cells claimed by failed growth are listed
    // too.
    Cells leftover = available;
    for (const ArrowLevelData& arrow : arrows) {
        Log::Info("Dir: {} | {}", arrow.Direction, Describe(arrow.Indices, board, " -> "));
        for (const int cell : arrow.Indices) {
            leftover.erase(cell);
        }
    }
    if (!leftover.empty()) {
        Log::Warning("⚠️ Unused indices left (cannot form min length arrow): {}", Describe(leftover, board, ", "));
    }
}

} // namespace puzzle::ArrowsAllocator
