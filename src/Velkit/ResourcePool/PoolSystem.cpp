/*
 * Makes pools on demand and finds them by key, under one container node that is added to the
 * active scene when it is first needed. Creating and fetching both go through ExtendPool, which
 * leaves an existing pool as it is.
 */
#include "Velkit/ResourcePool/PoolSystem.h"

#include "engine/scene/Scenes.h"

namespace velkit {
namespace {

constexpr int DefaultMaxSize = 10;

} // namespace

void PoolSystem::Initialize() {
    _poolObjects.clear();
    _poolContainer = nullptr;
}

void PoolSystem::ExtendPool(PoolKey key, Template<Component> value, int initialSize, int maxSize) {
    if (!_poolContainer) {
        _poolContainer = Scenes::Active().AddChild("ObjectPool");
    }
    _poolObjects.try_emplace(key, *_poolContainer, std::move(value), initialSize, maxSize);
}

void PoolSystem::CreatePool(PoolKey key, Template<Component> value, int initialSize, int maxSize) {
    ExtendPool(key, std::move(value), initialSize, maxSize);
}

void PoolSystem::AddToPool(PoolKey key, Template<Component> value, Component& objectToPool) {
    PoolFor(key, std::move(value)).Add(objectToPool);
}

void PoolSystem::ResetPool(PoolKey key) {
    if (_poolObjects.contains(key)) {
        _poolObjects.at(key).Reset();
    }
}

void PoolSystem::DestroyPool(PoolKey key) {
    // Taken out of the map first, so a later request for the key builds a new pool.
    if (auto entry = _poolObjects.extract(key)) {
        entry.mapped().Destroy();
    }
}

Pool<Component>& PoolSystem::PoolFor(PoolKey key, Template<Component> value) {
    // A pool made here starts with no copies, so the first Get instantiates one.
    ExtendPool(key, std::move(value), 0, DefaultMaxSize);
    return _poolObjects.at(key);
}

} // namespace velkit
