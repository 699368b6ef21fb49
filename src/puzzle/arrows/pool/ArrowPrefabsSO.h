#pragma once

#include "puzzle/Puzzle.h"
#include "puzzle/contracts/ArrowMechanicType.h"
#include "puzzle/contracts/ArrowType.h"

namespace puzzle {

class Arrow;
class BaseArrow;

/// A template, and the sizes of the pool that is made from it.
template <class Key, class T> struct PooledPrefab {
    Key Type{};
    int InitialPoolSize = 0;
    int MaxPoolSize = 0;
    Template<T> Prefab;
};

using MechanicArrowPrefab = PooledPrefab<ArrowMechanicType, BaseArrow>;
using ArrowPrefab = PooledPrefab<ArrowType, Arrow>;

/// The templates of the arrow kinds and of their bodies.
class ArrowPrefabsSO {
public:
    /// The game's own templates.
    ArrowPrefabsSO();
    ArrowPrefabsSO(std::vector<MechanicArrowPrefab> mechanicArrowPrefabs, std::vector<ArrowPrefab> arrowPrefabs);

    /// Builds the lookups. Of two entries for one key, the first counts.
    void Initialize();

    // Both throw for a key that has no entry.
    const ArrowPrefab& GetArrowPrefabData(ArrowType type) const;
    const MechanicArrowPrefab& GetArrowPrefabData(ArrowMechanicType mechanicType) const;

private:
    std::vector<MechanicArrowPrefab> _mechanicArrowPrefabs;
    std::vector<ArrowPrefab> _arrowPrefabs;
    std::map<ArrowMechanicType, MechanicArrowPrefab> _arrowPrefabsByMechanic;
    std::map<ArrowType, ArrowPrefab> _arrowPrefabsByType;
};

} // namespace puzzle
