#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named place in the scene tree: a transform that owns its children and its components.
class Node : public Object {
public:
    /// The top of the tree. Scenes are its children.
    static Node& Root();

    Node();
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene down to this node, joined by "/".
    std::string Path() const;
    /// Which cameras draw it, from 0 to 31. A new child takes its parent's layer.
    int Layer() const { return _layer; }
    /// Sets the layer of this node and of everything below it.
    void SetLayer(int layer);
    /// Counts the times that any node's layer was set, so that what is learnt of the layers can be kept until then.
    static std::uint64_t LayerChanges();

    // Tree

    template <class T = Node, class... Arguments> T& AddChild(std::string name, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return static_cast<T&>(Adopt(std::move(child), std::move(name), true));
    }

    /// Adds a child and lets `build` fill it. No hook runs until `build` has returned, so components find
    /// their references set; and none at all yet if `build` deactivates the node.
    template <class T = Node, class Build> T& BuildChild(std::string name, Build&& build) {
        auto& child = static_cast<T&>(Adopt(std::make_unique<T>(), std::move(name), false));
        try {
            build(child);
        } catch (...) {
            child.Destroy();
            throw;
        }
        static_cast<Node&>(child).FinishBuilding();
        return child;
    }

    /// Null for the root.
    Node* Parent() const { return _parent; }
    /// Counts the times that any node was given a parent or lost one, so that what is learnt of the tree's shape can
    /// be kept until it changes.
    static std::uint64_t ShapeChanges();
    /// Moves the node to the end of another parent's children.
    void SetParent(Node& parent, bool keepWorldPose = true);
    /// Copy it before a loop that adds, moves or reorders children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// The descendant at a path of names such as "Header/Title", or null.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name, depth first, or null.
    Node* FindDescendant(std::string_view name) const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->ChildCount() : 0); }

    // Life

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Cheap when nothing changes, as when a game sets the same state every frame.
    void SetActive(bool isActive) {
        if (_isActive != isActive) {
            ChangeActivity(isActive);
        }
    }
    /// Deactivates the node now and frees it, with everything below it, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Whether `Destroy` was called on this node.
    bool IsDestroyed() const { return _isDestroyed; }

    // Components

    template <class T, class... Arguments> T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T> T* TryGet() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// As `TryGet`, but throws when there is none.
    template <class T> T& Get() const {
        T* match = TryGet<T>();
        if (!match) {
            ThrowNullReference(typeid(T));
        }
        return *match;
    }

    template <class T> T& GetOrAdd() {
        T* match = TryGet<T>();
        return match ? *match : Add<T>();
    }

    /// Looks on this node, then upwards.
    template <class T> T* FindInParents() const {
        T* match = TryGet<T>();
        return match || !_parent ? match : _parent->FindInParents<T>();
    }

    /// Looks on this node, then downwards, depth first, inactive nodes included.
    template <class T> T* FindInChildren() const {
        T* match = TryGet<T>();
        for (std::size_t i = 0; !match && i < _children.size(); ++i) {
            match = _children[i]->FindInChildren<T>();
        }
        return match;
    }

    template <class T> std::vector<T*> FindAllInChildren() const {
        std::vector<T*> matches;
        ForEachComponentBelow([&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) {
                matches.push_back(match);
            }
        });
        return matches;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Transform, relative to the parent

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Transform, in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }

    const Mat4& WorldMatrix() const { return _isWorldStale ? RebuildWorldMatrix() : _world; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world matrix does, so that what was built from it can be kept until then.
    std::uint32_t WorldVersion() const {
        WorldMatrix();
        return _worldVersion;
    }

    /// Whether this is a `ui::Node`: layouts ask it of every node they pass, too often for a `dynamic_cast`.
    bool IsUiNode() const { return _isUiNode; }

protected:
    /// For `ui::Node` alone.
    void MarkAsUiNode() { _isUiNode = true; }

    // For kinds of node that derive their place from others, as UI rectangles do.
    virtual void OnLocalPositionChanged() {}
    /// Also called when the node is first given its parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneGraph;
    friend class Stage;

    Node& Adopt(std::unique_ptr<Node> child, std::string name, bool isBuilt);
    Component& Attach(std::unique_ptr<Component> component);
    void FinishBuilding();
    void Detach();
    void ChangeActivity(bool isActive);
    void RefreshActivity();
    void SpreadActivity();
    void RefreshComponents();
    void EndComponents();
    void ForEachComponentBelow(const std::function<void(Component&)>& visit) const;
    void InvalidateWorld();
    const Mat4& RebuildWorldMatrix() const;

    // What a picture reads of each node, and what moving one writes, lie together from here on, so that a board of
    // thousands of nodes brings in as few cache lines as it can: a sorting position is the world matrix's last column
    // and stands just before the layer and the group mark.
    Node* _parent = nullptr;
    mutable Mat4 _world{1};
    int _layer = 0;
    mutable std::uint32_t _worldVersion = 0;
    /// The marking in which the stage last found this node among those that groups draw; see `Stage`.
    mutable std::uint64_t _groupMarking = 0;
    mutable bool _isWorldStale = true;
    mutable bool _isRotationStale = true;
    mutable bool _isLocalBasisStale = true;
    bool _isActiveInHierarchy = false;
    /// Owned. Plain pointers, so that callers can walk and copy the list freely.
    std::vector<Node*> _children;
    Vec3 _localPosition{0};
    /// The transform relative to the parent but for its position: the first three columns of the matrix, whose last is
    /// the position. Its rotation and scale are kept while only the position changes, so that moving a node writes
    /// nothing of them and rebuilding its world matrix reads no more than it uses.
    mutable std::array<Vec4, 3> _localBasis{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    /// `Rotation`, kept as the world matrix is, since a chain of parents costs a product each.
    mutable Quat _rotation{1, 0, 0, 0};

    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    bool _isActive = true;
    bool _isBuilt = true;
    bool _isDestroyed = false;
    bool _isUiNode = false;
};

} // namespace engine
