#pragma once

#include "Velkit/ResourcePool/Pool.h"
#include "puzzle/arrows/kinds/BaseArrow.h"
#include "puzzle/arrows/pool/ArrowPrefabsSO.h"
#include "puzzle/contracts/IArrowPool.h"

namespace puzzle {

/// The application's pools of arrow kinds and bodies. Each pool is made when it is first asked for.
class ArrowPool final : public Object, public IArrowPool {
public:
    /// The one pool, on the first call; null on any later one. Keeps a copy of the templates.
    static IArrowPool* InitPool(Node& poolsParent, const ArrowPrefabsSO& arrowPrefabsSo);

    Arrow& GetArrowByType(ArrowType type) override;
    BaseArrow& GetArrowByMechanic(ArrowMechanicType mechanicType) override;
    void ReturnArrow(Arrow* arrow) override;
    void ReturnArrow(BaseArrow* arrow) override;

private:
    void RequireInitialized() const;
    template <class Key, class T> Pool<T>& PoolFor(std::map<Key, Pool<T>>& pools, Key key);

    bool _isInitialized = false;
    ArrowPrefabsSO _arrowPrefabsSo;
    Ref<Node> _poolsParent;
    std::map<ArrowMechanicType, Pool<BaseArrow>> _arrowsPoolByMechanic;
    std::map<ArrowType, Pool<Arrow>> _arrowsPoolByType;
};

} // namespace puzzle
