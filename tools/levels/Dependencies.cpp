/*
 * Builds the graph of which arrow waits for which, then answers questions by walking it. The
 * constructor traces the way of each body and turns what it meets into `_blockers` and its mirror,
 * `_blocked`. Play goes forwards through `_blocked`, freeing arrows as others leave, and serves
 * both RandomOrder and Effort. ShortestOrderTo goes backwards through `_blockers` from the arrows
 * wanted.
 */
#include "levels/Dependencies.h"

#include "levels/Ways.h"

#include <algorithm>
#include <set>

namespace levels {

Dependencies::Dependencies(const QuivarnLevelData& level)
    : _blockers(level.Arrows.size()), _blocked(level.Arrows.size()), _users(level.GridObjects.size()) {
    const Ways ways(Grid::Of(level), level.GridObjects);
    std::vector<std::pair<int, Way>> traced;
    for (int arrow = 0; arrow < ArrowCount(); ++arrow) {
        for (const ArrowLevelData* body : BodiesOf(level.Arrows[arrow])) {
            traced.emplace_back(arrow, ways.Trace(body->Indices.at(0), Steps.at(static_cast<int>(body->Direction))));
            for (const int tunnel : traced.back().second.Through) {
                _users[tunnel].push_back(arrow);
            }
        }
    }

    const std::vector<int> owners = OwnersOfCells(level);
    std::set<std::pair<int, int>> waits;
    // A second pass, because a way may cross a tunnel whose users come later in `Arrows`, so
    // `_users` must be complete first.
    for (const auto& [arrow, way] : traced) {
        for (const int cell : way.Cells) {
            if (owners[cell] >= 0 && owners[cell] != arrow) {
                waits.emplace(arrow, owners[cell]);
            }
        }
        for (const int tunnel : way.Across) {
            for (const int user : _users[tunnel]) {
                waits.emplace(arrow, user);
            }
        }
        if (way.IsRing) {
            _ringed.push_back(arrow);
            // An arrow that waits for itself never becomes free, so Play leaves it on the board.
            waits.emplace(arrow, arrow);
        }
    }
    for (const auto& [arrow, blocker] : waits) {
        _blockers[arrow].push_back(blocker);
        _blocked[blocker].push_back(arrow);
    }
}

int Dependencies::FreeAtStart() const {
    return static_cast<int>(std::ranges::count_if(_blockers, [](const auto& blockers) { return blockers.empty(); }));
}

Dependencies::Playthrough Dependencies::Play(Random& random) const {
    std::vector<std::size_t> waitsFor;
    std::vector<int> free;
    for (int arrow = 0; arrow < ArrowCount(); ++arrow) {
        waitsFor.push_back(_blockers[arrow].size());
        if (_blockers[arrow].empty()) {
            free.push_back(arrow);
        }
    }
    Playthrough play;
    while (!free.empty()) {
        // Counted before the arrow is removed. With 12 arrows left and 3 free, a random try
        // succeeds one time in 4, so the move adds 4 looks.
        play.Looks += static_cast<float>(ArrowCount() - std::ssize(play.Order)) / static_cast<float>(free.size());
        std::swap(free[random.Range(0, static_cast<int>(free.size()))], free.back());
        play.Order.push_back(free.back());
        free.pop_back();
        for (const int waiting : _blocked[play.Order.back()]) {
            // The count reaches 0 once at most, so no arrow is freed twice. In a cycle it never
            // does, and the order comes out shorter than ArrowCount.
            if (--waitsFor[waiting] == 0) {
                free.push_back(waiting);
            }
        }
    }
    return play;
}

std::vector<int> Dependencies::ShortestOrderTo(const std::vector<int>& arrows) const {
    std::vector<int> order;
    std::vector<bool> isTaken(ArrowCount());
    const auto take = [&](const auto& self, int arrow) -> void {
        if (isTaken[arrow]) {
            return;
        }
        // Marked before its blockers are followed, so a cycle cannot recurse for ever, and a
        // blocker shared by two arrows costs one move. If 2 waits for 1 and 1 for 0, asking for 2
        // gives 0, 1, 2.
        isTaken[arrow] = true;
        for (const int blocker : _blockers[arrow]) {
            self(self, blocker);
        }
        order.push_back(arrow);
    };
    for (const int arrow : arrows) {
        take(take, arrow);
    }
    return order;
}

float Dependencies::Effort() const {
    constexpr int Playthroughs = 16;
    Random random;
    float looks = 0;
    for (int i = 0; i < Playthroughs; ++i) {
        // One Random runs through all the playthroughs, and the mean evens out the luck of a
        // single order.
        looks += Play(random).Looks;
    }
    return looks / Playthroughs;
}

std::vector<int> BombsByFuse(const QuivarnLevelData& level) {
    std::vector<int> bombs;
    for (int arrow = 0; arrow < std::ssize(level.Arrows); ++arrow) {
        if (level.Arrows[arrow].Mechanic.MechanicType == ArrowMechanicType::Bomb) {
            bombs.push_back(arrow);
        }
    }
    // Stable, so bombs with equal fuses keep their order in `Arrows`. CheckBombs relies on the
    // shortest coming first.
    std::ranges::stable_sort(bombs, {}, [&](int bomb) { return level.Arrows[bomb].Mechanic.GeneralPurposeCount; });
    return bombs;
}

} // namespace levels
