/*
 * Fills, finds and prints the nodes of a level's move map, which are stored by arrow id but looked
 * up by their NodeID.
 */
#include "puzzle/tools/MovesTreeMap.h"

#include <algorithm>
#include <fmt/format.h>

namespace puzzle {

std::string MapNode::ToString() const {
    if (NodeID == RootId) {
        return {};
    }
    return fmt::format("[Node {}] Level={}, Parents=[{}], MinRequiredMoves = [{}]", NodeID, Depth,
                       fmt::join(ParentIDs, ","), MinRequiredMoves);
}

MapNode MovesTreeMap::CreateNode(int nodeId, std::vector<int> stateArray, std::vector<int> requiredArrows,
                                 std::vector<int> parentIds, std::vector<int> childrenIds, int level) {
    const bool isRoot = nodeId == MapNode::RootId;
    // The required arrows are counted before they are moved away, as members are initialised in
    // order. Three of them give 4 moves.
    MapNode node{.NodeID = nodeId,
                 .Depth = level,
                 .MinRequiredMoves = isRoot ? 0 : static_cast<int>(requiredArrows.size()) + 1,
                 .ChildrenIDs = std::move(childrenIds),
                 .ParentIDs = std::move(parentIds),
                 .StateArray = std::move(stateArray),
                 .RequiredArrows = std::move(requiredArrows)};
    if (!isRoot) {
        // The list must have been resized for the level by now, as `at` throws for an id beyond
        // it.
        MapNodes.at(nodeId) = node;
    }
    return node;
}

// Searches instead of indexing, because scoring sorts the nodes and an id is then no longer a
// position.
const MapNode* MovesTreeMap::GetNode(int nodeId) const {
    const auto found = std::ranges::find(MapNodes, nodeId, &MapNode::NodeID);
    return found == MapNodes.end() ? nullptr : &*found;
}

void MovesTreeMap::PrintTree() const {
    Log::Info("Tree of Level: {}, Difficulty: {}", LevelID, LevelDifficulty);
    for (const MapNode& node : MapNodes) {
        Log::Info("{}", node.ToString());
    }
}

} // namespace puzzle
