#pragma once

#include "Velkit/ResourcePool/Pool.h"

#include <map>

namespace velkit {

/// The pools that are shared between features. There are none so far.
enum class PoolKey { None };

/// Keeps pools by key, under one container.
class PoolSystem final : public Object {
public:
    /// Forgets every pool.
    void Initialize();

    /// Does nothing when the key already has a pool.
    void ExtendPool(PoolKey key, Template<Component> value, int initialSize, int maxSize);
    void CreatePool(PoolKey key, Template<Component> value, int initialSize, int maxSize);

    // These two make a missing pool from `value`.
    void AddToPool(PoolKey key, Template<Component> value, Component& objectToPool);
    /// Throws `std::bad_cast` when the key's pool holds another type.
    template <class T> T& GetFromPool(PoolKey key, Template<T> value) {
        return dynamic_cast<T&>(PoolFor(key, std::move(value)).Get());
    }

    void ResetPool(PoolKey key);
    void DestroyPool(PoolKey key);

private:
    Pool<Component>& PoolFor(PoolKey key, Template<Component> value);

    Ref<Node> _poolContainer;
    std::map<PoolKey, Pool<Component>> _poolObjects;
};

} // namespace velkit
