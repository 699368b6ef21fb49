#pragma once

#include "Velkit/Kit.h"

#include <algorithm>
#include <deque>

namespace velkit {

/// Reusable copies of one template. T is a component or a kind of node.
/// The copies wait, inactive, under a container node, and go with it.
template <class T> class Pool {
public:
    Pool(Node& parent, Template<T> objectToPool, int initialSize, int maxSize)
        : Pool(parent.AddChild("Pool"), std::move(objectToPool), maxSize) {
        Populate(initialSize);
    }

    /// Uses a container of the caller's making, such as a UI node for copies that are UI.
    Pool(Node& container, Template<T> objectToPool, int maxSize)
        : _poolContainer(container), _objectToPool(std::move(objectToPool)), _maxSize(std::max(maxSize, 0)) {}

    /// The copy that waited longest. It is still inactive and under the container: the caller places it.
    T& Get() {
        while (!_poolObjects.empty() && IsGone(_poolObjects.front())) {
            _poolObjects.pop_front();
        }
        if (_poolObjects.empty()) {
            Extend();
        }
        _activeObjects.push_back(_poolObjects.front());
        _poolObjects.pop_front();
        return *_activeObjects.back();
    }

    /// Takes a copy back. Returning one that is already waiting does not list it twice.
    void Add(T& object) {
        if (std::erase(_activeObjects, Ref<T>(object)) == 0) {
            std::erase(_poolObjects, Ref<T>(object));
        }
        Insert(object);
        RemoveOverloadedPool();
    }

    /// Takes back the copy that was handed out last.
    void RemoveLast() {
        std::erase_if(_activeObjects, IsGone);
        if (!_activeObjects.empty()) {
            Add(*_activeObjects.back());
        }
    }

    /// Takes back every copy.
    void Reset() {
        for (const Ref<T>& object : std::exchange(_activeObjects, {})) {
            Insert(object);
        }
        RemoveOverloadedPool();
    }

    void Destroy() {
        if (_poolContainer) {
            Reset();
            _poolObjects.clear();
            _poolContainer->Destroy();
        }
    }

    void Populate(int size) {
        for (int count = std::min(_maxSize, size); count > 0; --count) {
            Extend();
        }
    }

    int WaitingCount() const { return static_cast<int>(_poolObjects.size()); }
    /// The copies handed out and not yet returned, oldest first.
    const std::vector<Ref<T>>& ActiveObjects() const { return _activeObjects; }

private:
    static Node& NodeOf(T& object) {
        if constexpr (std::is_base_of_v<Node, T>) {
            return object;
        } else {
            return object.GetNode();
        }
    }

    static bool IsGone(const Ref<T>& object) { return !object || NodeOf(*object).IsDestroyed(); }

    void Extend() {
        T& copy = _objectToPool(*_poolContainer);
        _poolContainer->SetName(NodeOf(copy).Name());
        Insert(copy);
    }

    void Insert(Ref<T> object) {
        if (IsGone(object)) {
            return;
        }
        Node& node = NodeOf(*object);
        node.SetActive(false);
        if (node.Parent() != _poolContainer.Get()) {
            node.SetParent(*_poolContainer, false);
        }
        _poolObjects.push_back(object);
    }

    void RemoveOverloadedPool() {
        for (; WaitingCount() > _maxSize; _poolObjects.pop_front()) {
            if (_poolObjects.front()) {
                NodeOf(*_poolObjects.front()).Destroy();
            }
        }
    }

    Ref<Node> _poolContainer;
    std::deque<Ref<T>> _poolObjects;
    std::vector<Ref<T>> _activeObjects;
    Template<T> _objectToPool;
    int _maxSize;
};

} // namespace velkit
