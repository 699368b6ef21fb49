/*
 * Lends out arrows and bodies from pools keyed by mechanic and by body type, and takes them back
 * after a reset. InitPool must run first, as getting or returning throws until then. It builds no
 * lookups, so the templates it copies must already have been through ArrowPrefabsSO::Initialize.
 */
#include "puzzle/arrows/pool/ArrowPool.h"

namespace puzzle {

IArrowPool* ArrowPool::InitPool(Node& poolsParent, const ArrowPrefabsSO& arrowPrefabsSo) {
    ArrowPool& instance = AppLocal<ArrowPool>();
    if (std::exchange(instance._isInitialized, true)) {
        return nullptr;
    }
    instance._arrowPrefabsSo = arrowPrefabsSo;
    instance._poolsParent = poolsParent;
    return &instance;
}

// The template lookup comes first, so an unsupported key throws before a pool exists for it. Later
// calls find the pool made earlier, and the sizes no longer matter.
template <class Key, class T> Pool<T>& ArrowPool::PoolFor(std::map<Key, Pool<T>>& pools, Key key) {
    const auto& entry = _arrowPrefabsSo.GetArrowPrefabData(key);
    return pools.try_emplace(key, *_poolsParent, entry.Prefab, entry.InitialPoolSize, entry.MaxPoolSize).first->second;
}

Arrow& ArrowPool::GetArrowByType(ArrowType type) {
    RequireInitialized();
    return PoolFor(_arrowsPoolByType, type).Get();
}

BaseArrow& ArrowPool::GetArrowByMechanic(ArrowMechanicType mechanicType) {
    RequireInitialized();
    return PoolFor(_arrowsPoolByMechanic, mechanicType).Get();
}

void ArrowPool::ReturnArrow(Arrow* arrow) {
    RequireInitialized();
    if (arrow) {
        arrow->Reset();
        PoolFor(_arrowsPoolByType, arrow->Type()).Add(*arrow);
    }
}

void ArrowPool::ReturnArrow(BaseArrow* arrow) {
    RequireInitialized();
    if (arrow) {
        arrow->Reset(*this);
        PoolFor(_arrowsPoolByMechanic, arrow->MechanicType()).Add(*arrow);
    }
}

void ArrowPool::RequireInitialized() const {
    if (!_isInitialized) {
        throw InvalidOperationError("ArrowPool is not initialized");
    }
}

} // namespace puzzle
