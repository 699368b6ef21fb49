/*
 * Fills a shape with arrows by peeling them off one at a time, in an order in which they can later
 * leave. A new arrow's way may hold no open cell, so it can be blocked only by arrows peeled
 * before it. Each round lists the possible heads, ranks them by appeal, grows a body behind one
 * and commits it, which closes its cells and notes its depth. Open cells, cell depths and spent
 * tunnels are the state shared by these steps. Grow and CountOrphans close cells only for the time
 * of their work; Commit closes them for good.
 */
#include "levels/Peeler.h"

#include "puzzle/board/ArrowUtility.h"
#include "puzzle/board/tunnels/TunnelPath.h"

#include <algorithm>
#include <cmath>

namespace levels {
namespace {

constexpr int BodiesTried = 8;
/// A linked arrow is looked for among this many of the best heads.
constexpr int HeadsTriedForLinked = 10;
constexpr int TunnelUsersWanted = 3;

Cell Turned(Cell step) {
    return {-step.Z, step.X};
}

} // namespace

// The ways start without tunnels, and PlaceTunnels replaces them once the tunnels are known.
Peeler::Peeler(const Shape& shape, const PeelSettings& settings, Random& random)
    : _shape(shape), _grid(shape.Grid), _settings(settings), _random(random), _ways(_grid, {}), _isOpen(_grid.Size()),
      _depthAt(_grid.Size()) {
    _level.XSize = _grid.Columns;
    _level.YSize = _grid.Rows;
    _level.AllIndices = shape.Cells();
    SetOpen(_level.AllIndices, true);
}

// Callable only on a temporary, since it moves the level out and leaves the peeler used up.
QuivarnLevelData Peeler::Peel() && {
    PlaceTunnels();
    // Lone cells are dropped after each arrow, also after a `continue`. Each round closes at least
    // two cells, so the loop ends.
    for (std::vector<Head> heads; !(heads = FindHeads()).empty(); DropLoneCells()) {
        heads.resize(std::min<std::size_t>(heads.size(), HeadsTriedForLinked));
        const auto tryEach = [&](bool (Peeler::*peel)(const Head&)) {
            // Linked arrows keep clear of tunnels; only a simple arrow may pass through one.
            return std::ranges::any_of(
                heads, [&](const Head& head) { return head.Way.Through.empty() && (this->*peel)(head); });
        };
        if (IsDue(ArrowMechanicType::Twin, _settings.Twins) && tryEach(&Peeler::TryPeelTwin)) {
            continue;
        }
        if (IsDue(ArrowMechanicType::Bidirectional, _settings.Bidirectionals) &&
            tryEach(&Peeler::TryPeelBidirectional)) {
            continue;
        }
        PeelSimple(heads.front());
    }
    // Left until the end, because ways and the list of spent tunnels refer to tunnels by position.
    std::erase_if(_level.GridObjects, [](const auto& tunnel) { return tunnel.DependentArrows == 0; });
    return std::move(_level);
}

void Peeler::PlaceTunnels() {
    constexpr int MostTries = 500;
    for (int tries = 0, placed = 0; placed < _settings.Tunnels && tries < MostTries; ++tries) {
        placed += TryPlaceTunnel();
    }
    _ways = Ways(_grid, _level.GridObjects);
    _isTunnelSpent.resize(_level.GridObjects.size());
}

bool Peeler::TryPlaceTunnel() {
    const Cell mouth = _grid.CellOf(_random.Range(0, _grid.Size()));
    const Cell in = Steps[_random.Range(0, 4)];
    // Either of the two directions square to `in`, as the factor is -1 or 1.
    const Cell side = Turned(in) * (_random.Range(0, 2) * 2 - 1);
    // With the mouth at (3,3), `in` (1,0) and `side` (0,1), the tunnel bends through (4,3) to
    // (4,4), and a U comes back to (3,4). The first tunnel is never a U.
    std::vector<Cell> cells{mouth, mouth + in, mouth + in + side};
    const bool isU = !_level.GridObjects.empty() && _random.Value() < 0.45f;
    if (isU) {
        cells.push_back(mouth + side);
    }

    // Both mouths look onto the shape, so that arrows can be found to feed them and to stand in their way.
    std::vector<Cell> needed = cells;
    for (int distance = 1; distance <= 2; ++distance) {
        needed.push_back(mouth - in * distance);
        needed.push_back(cells.back() + (isU ? in * -1 : side) * distance);
    }
    // A cell off the board has index -1 and must count as not open. Cells of earlier tunnels are
    // closed, so tunnels cannot overlap.
    if (!std::ranges::all_of(needed, [this](Cell cell) { return IsOpen(_grid.IndexOf(cell)); })) {
        return false;
    }
    GridObjectLevelData& tunnel = _level.GridObjects.emplace_back();
    for (const Cell cell : cells) {
        tunnel.ObjectIndices.push_back(_grid.IndexOf(cell));
    }
    tunnel.Rotation = TunnelPath(tunnel.ObjectIndices, _grid.Columns).Rotation();
    SetOpen(tunnel.ObjectIndices, false);
    return true;
}

std::vector<Peeler::Head> Peeler::FindHeads() {
    std::vector<Head> heads;
    for (const int cell : _level.AllIndices) {
        if (!IsOpen(cell)) {
            continue;
        }
        for (const Cell step : Steps) {
            if (auto head = HeadAt(cell, step)) {
                // The noise is drawn once for each head, before sorting, so that comparisons stay
                // consistent.
                head->Appeal = AppealOf(*head) + _random.Value() * 1.5f;
                heads.push_back(std::move(*head));
            }
        }
    }
    // Equal heads keep the order of the scan.
    std::ranges::stable_sort(heads, std::greater{}, &Head::Appeal);
    return heads;
}

std::optional<Peeler::Head> Peeler::HeadAt(int cell, Cell step) const {
    // The cell behind has to be open, because it becomes the second cell of the body.
    if (!IsOpen(cell) || IsOpen(_grid.Next(cell, step)) || !IsOpen(_grid.Next(cell, step * -1))) {
        return std::nullopt;
    }
    Way way = _ways.Trace(cell, step);
    const auto isUnused = [this](int tunnel) { return _level.GridObjects[tunnel].DependentArrows == 0; };
    // Erasing an arrow that points along the foot of a U uses the tunnel up, and would strand one of its users.
    const auto isAlongFoot = [&](int tunnel) {
        const std::vector<int>& cells = _level.GridObjects[tunnel].ObjectIndices;
        const auto isLeadIn = [&](int from, int to) {
            // The cell just outside one end of the foot, in line with it. For a foot from (4,3) to
            // (4,4) these are (4,2) and (4,5), and a way that starts at or passes either one
            // counts as along the foot.
            const int before = _grid.Next(from, _grid.Step(to, from));
            return before == cell || std::ranges::count(way.Cells, before) > 0;
        };
        return cells.size() == 4 && (isLeadIn(cells[1], cells[2]) || isLeadIn(cells[2], cells[1]));
    };
    // Users of a tunnel must be peeled before arrows that lie across it: an unused tunnel may not
    // be crossed, and one already crossed takes no more users. As the body's cells are still open
    // here, an arrow cannot end up in its own way.
    if (way.IsRing || std::ranges::any_of(way.Cells, [this](int ahead) { return IsOpen(ahead); }) ||
        std::ranges::any_of(way.Through, [this](int tunnel) { return _isTunnelSpent[tunnel]; }) ||
        std::ranges::any_of(way.Across, isUnused) || std::ranges::any_of(way.Across, isAlongFoot)) {
        return std::nullopt;
    }
    return Head{cell, step, std::move(way)};
}

// One more than the deepest arrow it waits for: a way over cells of depth 2 and 4 gives 5, and a
// clear way gives 1. A tunnel's first cell carries the depth of its users, set in Commit.
int Peeler::DepthOf(const Way& way) const {
    int deepest = 0;
    for (const int cell : way.Cells) {
        deepest = std::max(deepest, _depthAt[cell]);
    }
    for (const int tunnel : way.Across) {
        deepest = std::max(deepest, _depthAt[_level.GridObjects[tunnel].ObjectIndices.front()]);
    }
    return deepest + 1;
}

float Peeler::AppealOf(const Head& head) const {
    // Each `Breadth` arrows wait for the ones before them.
    const float wantedDepth = 1 + std::floor(static_cast<float>(_level.Arrows.size()) / _settings.Breadth);
    float appeal = -std::abs(static_cast<float>(DepthOf(head.Way)) - wantedDepth);

    // A long way across the board takes a second look, and keeps the arrows from all pointing outward.
    const auto crossed = std::ranges::count_if(head.Way.Cells, [this](int cell) { return _depthAt[cell] > 0; });
    appeal += 3 * static_cast<float>(crossed) / static_cast<float>(_grid.Columns + _grid.Rows);
    if (!_level.Arrows.empty() && Steps[static_cast<int>(_level.Arrows.back().Direction)] == head.Step) {
        appeal -= 0.6f;
    }
    // Grow takes the cell behind the head even if it is no kin. That is all but ruled out while
    // the head has kin elsewhere, and only disliked when it has none.
    if (!IsKin(head.Index, _grid.Next(head.Index, head.Step * -1))) {
        appeal -= CountKin(head.Index) > 0 ? 50 : 2;
    }

    const auto lacksUsers = [this](int tunnel) {
        return _level.GridObjects[tunnel].DependentArrows < TunnelUsersWanted;
    };
    // Feeding a tunnel that is short of users outweighs nearly everything else, while crossing it
    // is put off, since that would close it to further users.
    appeal += 20 * static_cast<float>(std::ranges::count_if(head.Way.Through, lacksUsers));
    appeal -= 4 * static_cast<float>(std::ranges::count_if(head.Way.Across, lacksUsers));
    return appeal;
}

bool Peeler::IsDue(ArrowMechanicType mechanic, int wanted) const {
    const auto made =
        std::ranges::count(_level.Arrows, mechanic, [](const auto& arrow) { return arrow.Mechanic.MechanicType; });
    // They are spread over the first three quarters, after which there is seldom room.
    return made < wanted && std::ssize(_level.Arrows) * wanted * 8 >= (2 * made + 1) * _settings.Arrows * 3;
}

bool Peeler::TryPeelTwin(const Head& head) {
    for (const Cell side : {Turned(head.Step), Turned(head.Step) * -1}) {
        // The partner stands beside the head, points the same way and passes every test of a head
        // itself.
        const auto partner = HeadAt(_grid.Next(head.Index, side), head.Step);
        if (!partner || !partner->Way.Through.empty()) {
            continue;
        }
        Body first{head.Index};
        Body second{partner->Index};
        for (const int length = _random.Range(3, 7); std::ssize(first) < length;) {
            const int firstNext = _grid.Next(first.back(), head.Step * -1);
            const int secondNext = _grid.Next(second.back(), head.Step * -1);
            // Both bodies run straight back side by side, and stop together as soon as either
            // would leave the region or meet a closed cell.
            if (!IsKin(head.Index, firstNext) || !IsKin(head.Index, secondNext)) {
                break;
            }
            first.push_back(firstNext);
            second.push_back(secondNext);
        }
        Body both = first;
        both.insert(both.end(), second.begin(), second.end());
        if (first.size() >= 3 && CountOrphans(both) == 0) {
            Commit(ArrowMechanicType::Twin, {first, second});
            return true;
        }
    }
    return false;
}

bool Peeler::TryPeelBidirectional(const Head& head) {
    constexpr int Shortest = 5;
    for (int tries = 0; tries < BodiesTried; ++tries) {
        // Shortens the line from its tail until the far end can serve as a head too, pointing
        // outward. Grow has reopened the cells by then, which HeadAt needs.
        for (Body line = Grow(head, _random.Range(Shortest, 14)); std::ssize(line) >= Shortest; line.pop_back()) {
            const auto other = HeadAt(line.back(), _grid.Step(line[line.size() - 2], line.back()));
            if (other && other->Way.Through.empty() && CountOrphans(line) == 0) {
                const auto middle = std::ssize(line) / 2;
                // The halves share the middle cell: a line of 7 gives cells 0 to 3 and 6 to 3,
                // four each, while a line of 6 gives four and three.
                Commit(ArrowMechanicType::Bidirectional,
                       {Body(line.begin(), line.begin() + middle + 1), Body(line.rbegin(), line.rend() - middle)});
                return true;
            }
        }
    }
    return false;
}

void Peeler::PeelSimple(const Head& head) {
    const int length = PickLength();
    Body best;
    int bestCost = INT_MAX;
    for (int tries = 0; tries < BodiesTried && bestCost > 0; ++tries) {
        // Later tries aim up to three cells longer, which may take in a cell that would be
        // orphaned.
        const Body body = Grow(head, length + tries / 2);
        // One orphan and two missing cells cost 22, so a short body is preferred to stranding a
        // cell. The cheapest is committed even if its cost is not 0.
        const int cost = 20 * CountOrphans(body) + std::max(0, length - static_cast<int>(body.size()));
        if (cost < bestCost) {
            best = body;
            bestCost = cost;
        }
    }
    Commit(ArrowMechanicType::Simple, {best});
}

// Each body runs from its head backwards and needs at least two cells. The first becomes the arrow
// and the others its related arrows.
void Peeler::Commit(ArrowMechanicType mechanic, const std::vector<Body>& bodies) {
    std::vector<ArrowLevelData> records;
    std::vector<int> cells;
    int depth = 0;
    for (const Body& body : bodies) {
        const Cell step = _grid.Step(body[1], body[0]);
        const Way way = _ways.Trace(body[0], step);
        // A linked arrow leaves as one, so it takes the greater depth of its bodies.
        depth = std::max(depth, DepthOf(way));
        cells.insert(cells.end(), body.begin(), body.end());
        for (const int tunnel : way.Through) {
            ++_level.GridObjects[tunnel].DependentArrows;
            // Added so that the depth is noted on the tunnel as well; the cell itself was closed
            // when the tunnel was placed.
            cells.push_back(_level.GridObjects[tunnel].ObjectIndices.front());
        }
        for (const int tunnel : way.Across) {
            _isTunnelSpent[tunnel] = true;
        }
        records.push_back(
            {.Direction = ArrowUtility::GetArrowDirection(step),
             .Indices = body,
             .Mechanic = {mechanic},
             .ArrowType = mechanic == ArrowMechanicType::Bidirectional ? ArrowType::ThreeD : ArrowType::Simple});
    }
    SetOpen(cells, false);
    for (const int cell : cells) {
        // A tunnel's cell can be written by several users, and the deepest of them has to stand.
        _depthAt[cell] = std::max(_depthAt[cell], depth);
    }
    records.front().Mechanic.RelatedArrows.assign(records.begin() + 1, records.end());
    _level.Arrows.push_back(records.front());
}

int Peeler::PickLength() {
    const float kind = _random.Value();
    // About a fifth are short, 2 to 4 cells, whatever the scale. The rest are scaled, so a length
    // of 8 at a scale of 1.5 becomes 12.
    if (kind < 0.22f) {
        return _random.Range(2, 5);
    }
    const float length = kind < 0.7f ? _random.Range(5.0f, 10.0f) : _random.Range(11.0f, 24.0f);
    return std::max(2, RoundToInt(length * _settings.BodyScale));
}

Peeler::Body Peeler::Grow(const Head& head, int length) {
    Body body{head.Index, _grid.Next(head.Index, head.Step * -1)};
    // Closed while growing, so that the body cannot run into itself.
    SetOpen(body, false);
    const float straightness = _random.Range(0.0f, 1.1f);
    const float clinginess = _random.Range(0.1f, 0.7f);
    while (std::ssize(body) < length) {
        const Cell onward = _grid.Step(body[body.size() - 2], body.back());
        int best = -1;
        // Lower than any real appeal, which is at least -0.7 * 4 = -2.8, so any kin cell is taken
        // over none.
        float bestAppeal = -100;
        for (const Cell step : Steps) {
            const int next = _grid.Next(body.back(), step);
            if (!IsKin(body.back(), next)) {
                continue;
            }
            // Clinging to what is peeled already leaves the rest in one piece.
            const float appeal =
                _random.Value() + (step == onward ? straightness : 0) - clinginess * static_cast<float>(CountKin(next));
            if (appeal > bestAppeal) {
                best = next;
                bestAppeal = appeal;
            }
        }
        if (best < 0) {
            // Boxed in: the body may come out shorter than asked, but has at least two cells.
            break;
        }
        body.push_back(best);
        _isOpen[best] = false;
    }
    SetOpen(body, true);
    return body;
}

// Counts neighbours that would be left without kin if the body were taken. One that touches two
// cells of the body counts twice. The body must be open beforehand, as it is left open.
int Peeler::CountOrphans(const Body& body) {
    SetOpen(body, false);
    int orphans = 0;
    for (const int cell : body) {
        for (const Cell step : Steps) {
            const int next = _grid.Next(cell, step);
            orphans += IsKin(cell, next) && CountKin(next) == 0;
        }
    }
    SetOpen(body, true);
    return orphans;
}

int Peeler::CountKin(int cell) const {
    return static_cast<int>(
        std::ranges::count_if(Steps, [&](Cell step) { return IsKin(cell, _grid.Next(cell, step)); }));
}

void Peeler::SetOpen(const Body& body, bool isOpen) {
    for (const int cell : body) {
        _isOpen[cell] = isOpen;
    }
}

void Peeler::DropLoneCells() {
    for (const int cell : _level.AllIndices) {
        // A lone cell can never hold an arrow, yet while open it would block every way across it.
        // One pass is enough, since dropping a cell without open neighbours isolates no other.
        if (IsOpen(cell) && std::ranges::none_of(Steps, [&](Cell step) { return IsOpen(_grid.Next(cell, step)); })) {
            _isOpen[cell] = false;
        }
    }
}

} // namespace levels
