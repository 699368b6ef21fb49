/*
 * Checks one level record in two stages. FormCheck looks at the raw record first: the sides of the
 * board, the cells of each arrow and tunnel, and that no cell is held twice. If that finds
 * anything, CheckLevel stops there, because Dependencies looks things up by those cells and needs
 * them sound. Otherwise one Dependencies is built and shared by the tunnel and bomb checks, and
 * all faults end up in one list.
 */
#include "levels/Check.h"

#include "levels/Dependencies.h"
#include "puzzle/board/LevelRepair.h"
#include "puzzle/board/tunnels/TunnelPath.h"

#include <algorithm>
#include <set>

namespace levels {
namespace {

/// Finds what would break the board itself. Only a record without such faults can be played out.
class FormCheck {
public:
    explicit FormCheck(const QuivarnLevelData& level) : _level(level), _grid(Grid::Of(level)) {
        if (level.Arrows.empty()) {
            Found.push_back("there is no arrow");
        }
        if (level.XSize <= 0 || level.YSize <= 0 || level.XSize > LongestSide || level.YSize > LongestSide) {
            Found.push_back(fmt::format("a side of the board is not between 1 and {}", LongestSide));
            // What follows counts on a usable grid, so a bad side ends the check here. An empty
            // list of arrows does not, and the tunnels are still checked.
            return;
        }
        for (int arrow = 0; arrow < std::ssize(level.Arrows); ++arrow) {
            _subject = fmt::format("arrow {}", arrow);
            CheckArrow(level.Arrows[arrow]);
        }
        for (int tunnel = 0; tunnel < std::ssize(level.GridObjects); ++tunnel) {
            _subject = fmt::format("tunnel {}", tunnel);
            CheckTunnel(level.GridObjects[tunnel]);
        }
    }

    Faults Found;

private:
    static constexpr int LongestSide = 1000;

    bool Expect(bool isSound, std::string_view otherwise) {
        if (!isSound) {
            Found.push_back(fmt::format("{} {}", _subject, otherwise));
        }
        return isSound;
    }

    bool ExpectNone(LevelRepair::Fault fault) { return Expect(!fault, fault.value_or("")); }

    // Arrows and tunnels share `_held`, and arrows are checked first, so an overlap is reported
    // against whichever claims the cell later.
    void Claim(std::span<const int> cells) {
        for (const int cell : cells) {
            if (!_held.insert(cell).second) {
                Expect(false, fmt::format("lies on cell {}, which is held already", cell));
            }
        }
    }

    void CheckArrow(const ArrowLevelData& arrow) {
        if (!ExpectNone(LevelRepair::FindArrowFault(arrow, _level))) {
            return;
        }
        Claim(arrow.Indices);
        const bool sharesTail = arrow.Mechanic.MechanicType == ArrowMechanicType::Bidirectional;
        for (const ArrowLevelData& related : arrow.Mechanic.RelatedArrows) {
            const std::vector<int>& cells = related.Indices;
            // Bidirectional bodies meet in one cell, the last of each. The first body has claimed
            // it already, so the others claim one cell fewer: of 4 cells, the first 3. For other
            // linked arrows `sharesTail` counts as 0, and all cells are claimed.
            Expect(!sharesTail || cells.back() == arrow.Indices.back(), "has bodies that do not share their tail");
            Claim(std::span(cells).first(cells.size() - sharesTail));
        }
    }

    void CheckTunnel(const GridObjectLevelData& tunnel) {
        const std::vector<int>& cells = tunnel.ObjectIndices;
        if (!ExpectNone(LevelRepair::FindPathFault(cells, _level))) {
            return;
        }
        Claim(cells);
        const Cell span = _grid.Step(cells.front(), cells.back());
        // An elbow's ends differ in both X and Z, which refuses a straight run of three. A U's
        // ends are neighbours, so its span is one of the `Steps`.
        const bool isElbow = cells.size() == 3 && span.X != 0 && span.Z != 0;
        const bool isU = cells.size() == 4 && std::ranges::count(Steps, span) > 0;
        if (Expect(isElbow || isU, "is neither an elbow nor a U")) {
            const float rotation = TunnelPath(cells, _grid.Columns).Rotation();
            // The comparison is exact, so the record must hold the very value that TunnelPath
            // computes.
            Expect(tunnel.Rotation == rotation, fmt::format("needs the Rotation {}", rotation));
        }
    }

    const QuivarnLevelData& _level;
    Grid _grid;
    std::string _subject;
    std::set<int> _held;
};

void CheckTunnelUse(const QuivarnLevelData& level, const Dependencies& dependencies, Faults& faults) {
    for (const int arrow : dependencies.Ringed()) {
        faults.push_back(fmt::format("arrow {} points into a ring of tunnels", arrow));
    }
    for (int tunnel = 0; tunnel < std::ssize(level.GridObjects); ++tunnel) {
        const int capacity = level.GridObjects[tunnel].DependentArrows;
        const auto users = std::ssize(dependencies.UsersOf(tunnel));
        // An arrow with two bodies through the tunnel counts twice here. The test for 0 is needed
        // for an unused tunnel with a capacity of 0, where the numbers would agree.
        if (users == 0 || users != capacity) {
            faults.push_back(
                fmt::format("tunnel {} lasts for {} arrows, but {} point into it", tunnel, capacity, users));
        }
    }
}

void CheckBombs(const QuivarnLevelData& level, const Dependencies& dependencies, Faults& faults) {
    std::vector<int> defused;
    for (const int bomb : BombsByFuse(level)) {
        defused.push_back(bomb);
        const int fuse = level.Arrows[bomb].Mechanic.GeneralPurposeCount;
        // `defused` grows with each bomb, so the moves include those spent on bombs with shorter
        // fuses, and the bomb's own move. If they come to 5, a fuse of 5 is a fault and 6 is
        // enough.
        if (const auto moves = std::ssize(dependencies.ShortestOrderTo(defused)); fuse <= moves) {
            faults.push_back(fmt::format("arrow {} is a bomb with {} moves, and needs {} to have one to spare", bomb,
                                         fuse, moves + 1));
        }
    }
}

} // namespace

float Coverage(const QuivarnLevelData& level) {
    const std::vector<int> owners = OwnersOfCells(level);
    auto held = std::ranges::count_if(owners, [](int owner) { return owner >= 0; });
    for (const GridObjectLevelData& tunnel : level.GridObjects) {
        held += std::ssize(tunnel.ObjectIndices);
    }
    // A shape without cells counts as full, which also avoids a division by zero.
    return level.AllIndices.empty() ? 1 : static_cast<float>(held) / static_cast<float>(level.AllIndices.size());
}

Faults CheckLevel(const QuivarnLevelData& level) {
    Faults faults = FormCheck(level).Found;
    if (!faults.empty()) {
        return faults;
    }
    const Dependencies dependencies(level);
    CheckTunnelUse(level, dependencies, faults);
    Random random;
    // One random order is enough: a move only ever frees other arrows, so the same ones are left
    // over whatever the order. With a cycle among them ShortestOrderTo could give no playable
    // order, so bombs wait until nothing is stuck.
    if (const auto stuck = level.Arrows.size() - dependencies.RandomOrder(random).size(); stuck > 0) {
        faults.push_back(fmt::format("{} arrows can never leave", stuck));
    } else {
        CheckBombs(level, dependencies, faults);
    }
    return faults;
}

} // namespace levels
