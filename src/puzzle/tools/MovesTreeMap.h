#pragma once

#include "puzzle/Puzzle.h"

#include <optional>
#include <string>
#include <vector>

namespace puzzle {

/// One arrow's place in the order of a level's moves.
struct MapNode {
    static constexpr int RootId = -1;

    int NodeID = RootId;
    int Depth = 0;
    /// The moves it takes to send this arrow out, its own included; 0 for the root.
    int MinRequiredMoves = 0;
    /// The arrows it blocks directly.
    std::vector<int> ChildrenIDs;
    /// The arrows that block it directly.
    std::vector<int> ParentIDs;
    /// The arrows that became free when it left.
    std::vector<int> StateArray;
    /// Every arrow that must leave before it.
    std::vector<int> RequiredArrows;

    std::string ToString() const;

    RECORD_FIELDS(NodeID, Depth, MinRequiredMoves, ChildrenIDs, ParentIDs, StateArray, RequiredArrows);
};

/// Which arrow of a level frees which.
struct MovesTreeMap {
    int LevelID = 0;
    int LevelUID = 0;
    /// The mean share of the remaining arrows that are free: 1 is the easiest.
    float LevelDifficulty = 0;
    /// By arrow id, until the score sorts them.
    std::vector<MapNode> MapNodes;

    /// Keeps the node in its arrow's slot, unless it is the root.
    MapNode CreateNode(int nodeId, std::vector<int> stateArray, std::vector<int> requiredArrows,
                       std::vector<int> parentIds, std::vector<int> childrenIds, int level);
    const MapNode* GetNode(int nodeId) const;
    void PrintTree() const;

    RECORD_FIELDS(LevelID, LevelUID, LevelDifficulty, MapNodes);
};

/// The maps of all the levels mapped so far.
struct LevelDifficultyData {
    std::vector<MovesTreeMap> MovesTreeMaps;

    RECORD_FIELDS(MovesTreeMaps);
};

} // namespace puzzle
