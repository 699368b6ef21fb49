#pragma once

#include "puzzle/config/QuivarnLevelData.h"
#include "puzzle/tools/MovesTreeMap.h"
#include "puzzle/tools/VirtualLevelState.h"

namespace puzzle {

/// Judges a level without the scene: whether it can be cleared, which arrow frees which, and how hard it is.
class SimulatorController {
public:
    using Ids = std::vector<int>;

    explicit SimulatorController(LevelDifficultyData& levelDifficultyData)
        : _levelDifficultyData(levelDifficultyData) {}

    void SetLevelData(QuivarnLevelData levelData) { _levelData = std::move(levelData); }
    bool IsLevelSolvable();
    /// Maps and scores the level, and appends its map. Throws for a level that is not solvable.
    void StartMapping();
    /// Of the last mapping: from 0, the easiest, to 100.
    int GetDifficultyScore() const;
    /// For each arrow of the last mapping, all that wait on it, directly or not.
    const std::vector<Ids>& PopulateGrandChildren();

private:
    /// Sets up a fresh board.
    void GetArrowDictionary();
    bool TryVirtualSolve();
    void ResetValues();
    void PopulateChildren();
    void Explore(const MapNode& node);
    Ids GetTotalDependency(const Ids& parents) const;
    float CalulateScore();
    float GetBranchValue(const MapNode& node, int remaining, int removable);
    int GetAvailbleCount() const;

    LevelDifficultyData& _levelDifficultyData;
    QuivarnLevelData _levelData;
    VirtualLevelState _virtualState{0, 0};
    MovesTreeMap _mapperTree;
    int _totalArrowCount = 0;
    Ids _removableArrows;
    Ids _remainingArrows;
    std::vector<Ids> _arrowsParents;
    std::vector<Ids> _arrowsChildren;
    std::vector<Ids> _totalgrandchildren;
};

} // namespace puzzle
