/*
 * Holds the pool recipes twice: as the lists given to the constructor, and as maps that Initialize
 * builds from them. The getters read just the maps, so they throw for every key until Initialize
 * has run.
 */
#include "puzzle/arrows/pool/ArrowPrefabsSO.h"

#include "puzzle/arrows/pool/ArrowTemplates.h"

namespace puzzle {
namespace {

template <class Key, class T> auto BuildLookup(const std::vector<PooledPrefab<Key, T>>& entries) {
    std::map<Key, PooledPrefab<Key, T>> lookup;
    for (const auto& entry : entries) {
        // emplace leaves an existing key alone, which is why the first of two entries wins. The
        // map holds copies, prefab included.
        lookup.emplace(entry.Type, entry);
    }
    return lookup;
}

template <class Key, class Entry>
const Entry& Find(const std::map<Key, Entry>& lookup, Key key, std::string_view parameter, std::string_view message) {
    const auto found = lookup.find(key);
    if (found == lookup.end()) {
        throw ArgumentError(fmt::format("{} ({}: {})", message, parameter, key));
    }
    return found->second;
}

} // namespace

// Each row reads key, initial size, maximum size, builder: the Twin pool has an initial size of 2
// and a maximum of 32.
ArrowPrefabsSO::ArrowPrefabsSO()
    : ArrowPrefabsSO(
          {
              {ArrowMechanicType::Simple, 32, 1024, BuildSimpleArrow},
              {ArrowMechanicType::Twin, 2, 32, BuildTwinArrow},
              {ArrowMechanicType::Bidirectional, 2, 32, BuildBidirectionalArrow},
              {ArrowMechanicType::Bomb, 1, 8, BuildBombArrow},
              {ArrowMechanicType::Golden, 1, 8, BuildGoldenArrow},
          },
          {
              {ArrowType::Simple, 32, 1024, BuildFlatBody},
              {ArrowType::ThreeD, 4, 64, BuildPipeBody},
          }) {}

ArrowPrefabsSO::ArrowPrefabsSO(std::vector<MechanicArrowPrefab> mechanicArrowPrefabs,
                               std::vector<ArrowPrefab> arrowPrefabs)
    : _mechanicArrowPrefabs(std::move(mechanicArrowPrefabs)), _arrowPrefabs(std::move(arrowPrefabs)) {}

// Running it again replaces both maps, so references that the getters gave out earlier must not be
// used afterwards.
void ArrowPrefabsSO::Initialize() {
    _arrowPrefabsByMechanic = BuildLookup(_mechanicArrowPrefabs);
    _arrowPrefabsByType = BuildLookup(_arrowPrefabs);
}

const ArrowPrefab& ArrowPrefabsSO::GetArrowPrefabData(ArrowType type) const {
    return Find(_arrowPrefabsByType, type, "type", "Arrow type is not supported.");
}

const MechanicArrowPrefab& ArrowPrefabsSO::GetArrowPrefabData(ArrowMechanicType mechanicType) const {
    return Find(_arrowPrefabsByMechanic, mechanicType, "mechanicType", "Arrow mechanic type is not supported.");
}

} // namespace puzzle
