/*
 * Plays a level on a virtual board to see whether it clears, replays it to record what each arrow
 * frees, and plays it once more to score it. These passes start from a fresh board, since moves
 * empty it. Arrow ids are positions in the level's arrow list and index the parent and child
 * lists; they index the map's nodes just until scoring sorts those.
 */
#include "puzzle/tools/SimulatorController.h"

#include <algorithm>

namespace puzzle {

void SimulatorController::GetArrowDictionary() {
    _virtualState = VirtualLevelState(_levelData.XSize, _levelData.YSize);
    _totalArrowCount = static_cast<int>(_levelData.Arrows.size());
    for (int id = 0; id < _totalArrowCount; ++id) {
        _virtualState.AddArrow(id, _levelData.Arrows[id]);
    }
}

bool SimulatorController::IsLevelSolvable() {
    GetArrowDictionary();
    return TryVirtualSolve();
}

// Sweeps over the arrows until a pass moves none. If 0 waits on 1 and 1 on 2, three passes move 2,
// 1 and 0 in turn, and a fourth finds nothing.
bool SimulatorController::TryVirtualSolve() {
    // A move never blocks another arrow, so none has to be taken back.
    for (bool hasMoved = true; std::exchange(hasMoved, false);) {
        for (int id = 0; id < _totalArrowCount; ++id) {
            if (_virtualState.TryMoveArrow(id)) {
                _virtualState.ExecuteMove(id);
                hasMoved = true;
            }
        }
    }
    return _virtualState.IsComplete();
}

void SimulatorController::StartMapping() {
    // Explore fills an arrow's node when the arrow leaves, so a stuck one would keep an empty
    // slot.
    if (!IsLevelSolvable()) {
        throw InvalidOperationError(fmt::format("Level {} is not solvable, and cannot be mapped.", _levelData.LevelId));
    }
    // The solver has emptied the board, and the parents must be read with the arrows in place.
    GetArrowDictionary();
    ResetValues();
    for (int id = 0; id < _totalArrowCount; ++id) {
        (_virtualState.TryMoveArrow(id) ? _removableArrows : _remainingArrows).push_back(id);
        _arrowsParents[id] = _virtualState.GetArrowDependency(id);
    }
    PopulateChildren();
    // The root holds its own copy of the removable arrows, since Explore appends to that list
    // while it walks the copy.
    Explore(_mapperTree.CreateNode(MapNode::RootId, _removableArrows, {}, {}, {}, 0));

    _mapperTree.LevelID = _levelData.LevelId;
    _mapperTree.LevelUID = _levelData.LevelUId;
    _mapperTree.LevelDifficulty = CalulateScore();
    _levelDifficultyData.MovesTreeMaps.push_back(_mapperTree);
}

void SimulatorController::ResetValues() {
    _removableArrows.clear();
    _remainingArrows.clear();
    _arrowsParents.assign(_totalArrowCount, {});
    _arrowsChildren.assign(_totalArrowCount, {});
    _mapperTree = {};
    _mapperTree.MapNodes.resize(_totalArrowCount);
}

void SimulatorController::PopulateChildren() {
    for (int id = 0; id < _totalArrowCount; ++id) {
        for (const int parent : _arrowsParents[id]) {
            _arrowsChildren[parent].push_back(id);
        }
    }
}

// Goes depth first: an arrow leaves, the arrows this frees become its StateArray, and those are
// explored before its next sibling. No move is undone, so an arrow is listed under the one that
// cleared its way last. If 0 and 1 both block 2, then 0 frees nothing and 2 comes under 1 at level
// 2.
void SimulatorController::Explore(const MapNode& node) {
    for (const int id : node.StateArray) {
        _virtualState.ExecuteMove(id);
        const auto isFree = [this](int other) { return _virtualState.TryMoveArrow(other); };
        Ids freed;
        std::ranges::copy_if(_remainingArrows, std::back_inserter(freed), isFree);
        std::erase_if(_remainingArrows, isFree);
        _removableArrows.insert(_removableArrows.end(), freed.begin(), freed.end());
        // An arrow becomes free after its parents have left, so their nodes are already filled and
        // their totals can be reused.
        Explore(_mapperTree.CreateNode(id, freed, GetTotalDependency(_arrowsParents[id]), _arrowsParents[id],
                                       _arrowsChildren[id], node.Depth + 1));
    }
}

// The parents' own lists already reach all the way back, so one step is enough. If 3 waits on 1
// and 2, which both wait on 0, the result is 1, 2, 0.
SimulatorController::Ids SimulatorController::GetTotalDependency(const Ids& parents) const {
    Ids required;
    std::vector<bool> isListed(_totalArrowCount);
    const auto append = [&](const Ids& ids) {
        for (const int id : ids) {
            if (!isListed[id]) {
                isListed[id] = true;
                required.push_back(id);
            }
        }
    };
    append(parents);
    for (const int parent : parents) {
        append(_mapperTree.MapNodes[parent].RequiredArrows);
    }
    return required;
}

float SimulatorController::CalulateScore() {
    if (_totalArrowCount == 0) {
        return 1;
    }
    std::ranges::stable_sort(_mapperTree.MapNodes, std::greater{},
                             [](const MapNode& node) { return node.ChildrenIDs.size(); });
    GetArrowDictionary();
    float sum = 0;
    for (int remaining = _totalArrowCount; remaining > 0; --remaining) {
        const int available = GetAvailbleCount();
        int best = -1;
        float bestValue = 0;
        for (const MapNode& node : _mapperTree.MapNodes) {
            if (!_virtualState.TryMoveArrow(node.NodeID)) {
                continue;
            }
            // A tie keeps the earlier node, which after the sort has at least as many children.
            // The value of a free arrow is above 0, so a solvable level yields a choice.
            if (const float value = GetBranchValue(node, remaining, available); value > bestValue) {
                best = node.NodeID;
                bestValue = value;
            }
        }
        _virtualState.ExecuteMove(best);
        // Two arrows, one blocking the other, give 1 of 2 and then 1 of 1: a mean of 0.75 and a
        // difficulty score of 25.
        sum += static_cast<float>(available) / static_cast<float>(remaining);
    }
    return sum / static_cast<float>(_totalArrowCount);
}

float SimulatorController::GetBranchValue(const MapNode& node, int remaining, int removable) {
    // An arrow waits on every arrow in its way, and only one chain is out at a time, so each arrow is looked at
    // once at most for one choice: the look-ahead needs no bound.
    _virtualState.ExecuteMove(node.NodeID);
    const int removableAfter = GetAvailbleCount();
    float bestChain = 0;
    for (const int child : node.ChildrenIDs) {
        if (_virtualState.TryMoveArrow(child)) {
            bestChain = std::max(bestChain, GetBranchValue(*_mapperTree.GetNode(child), remaining - 1, removableAfter));
        }
    }
    // Gives the caller its board back, so that it can try the next arrow; deeper calls have undone
    // their own moves by now.
    _virtualState.UndoMove(node.NodeID);
    return static_cast<float>(removable) / static_cast<float>(remaining) + bestChain;
}

int SimulatorController::GetAvailbleCount() const {
    int count = 0;
    for (int id = 0; id < _totalArrowCount; ++id) {
        count += _virtualState.TryMoveArrow(id);
    }
    return count;
}

int SimulatorController::GetDifficultyScore() const {
    if (_mapperTree.MapNodes.empty()) {
        return 0;
    }
    return RoundToInt(100 - 100 * _mapperTree.LevelDifficulty);
}

// Inverts RequiredArrows. The result is indexed by arrow id although the nodes are sorted, and the
// next call overwrites it.
const std::vector<SimulatorController::Ids>& SimulatorController::PopulateGrandChildren() {
    _totalgrandchildren.assign(_mapperTree.MapNodes.size(), {});
    for (const MapNode& node : _mapperTree.MapNodes) {
        for (const int required : node.RequiredArrows) {
            _totalgrandchildren[required].push_back(node.NodeID);
        }
    }
    return _totalgrandchildren;
}

} // namespace puzzle
