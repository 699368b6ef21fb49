/*
 * Keeps the scene tree's shape, layers and activity consistent while nodes are added, moved,
 * reordered and destroyed. Each parent owns its children through plain pointers, so a node taken
 * off one list must go onto another or be deleted. Activity changes in two passes: the flags
 * spread down the branch first, then the components' hooks run. Two application-wide counters rise
 * with changes of parents and layers, so that readers can tell when what they derived has gone out
 * of date.
 */
#include "engine/scene/Node.h"

#include "engine/scene/SceneGraph.h"

#include <algorithm>

namespace engine {
namespace {

/// What changes a whole tree's worth of what is learnt from it.
struct TreeChanges {
    std::uint64_t Parents = 0;
    std::uint64_t Layers = 0;
};

void CountShapeChange() {
    ++AppLocal<TreeChanges>().Parents;
}

void CountLayerChange() {
    ++AppLocal<TreeChanges>().Layers;
}

} // namespace

Node& Node::Root() {
    return AppLocal<SceneGraph>().Root();
}

Node::Node() = default;

Node::~Node() {
    Expire();
    // The list is emptied before the children are deleted, so their destructors cannot reach
    // half-deleted siblings through it.
    for (const Node* child : std::exchange(_children, {})) {
        delete child;
    }
    // Later components may rely on earlier ones, so they go first.
    while (!_components.empty()) {
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

std::string Node::Path() const {
    // The root's name is left out: a scene "Main" with a child "Header" gives "Main/Header".
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

std::uint64_t Node::LayerChanges() {
    return AppLocal<TreeChanges>().Layers;
}

void Node::SetLayer(int layer) {
    CountLayerChange();
    _layer = layer;
    Engine::RequestRedraw();
    for (Node* child : _children) {
        child->SetLayer(layer);
    }
}

Node& Node::Adopt(std::unique_ptr<Node> child, std::string name, bool isBuilt) {
    Node& node = *_children.emplace_back(child.release());
    node._name = std::move(name);
    node._parent = this;
    node._layer = _layer;
    node._isBuilt = isBuilt;
    CountShapeChange();
    CountLayerChange();
    // Name, parent and layer are set by now, and activity comes last because it may run hooks that
    // read them. An unbuilt node stays inactive here until FinishBuilding.
    node.InvalidateWorld();
    node.OnParentChanged();
    node.RefreshActivity();
    OnChildrenChanged();
    return node;
}

void Node::FinishBuilding() {
    _isBuilt = true;
    RefreshActivity();
    _parent->OnChildrenChanged();
}

std::uint64_t Node::ShapeChanges() {
    return AppLocal<TreeChanges>().Parents;
}

void Node::Detach() {
    CountShapeChange();
    // Afterwards nobody owns the node, so the caller must give it a new parent or delete it.
    std::erase(_parent->_children, this);
    std::exchange(_parent, nullptr)->OnChildrenChanged();
}

void Node::SetParent(Node& parent, bool keepWorldPose) {
    if (parent.IsWithin(*this)) {
        throw ArgumentError("a node cannot be moved below itself");
    }
    if (_parent == &parent) {
        return;
    }
    // Read before the move, since all three are derived through the current parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    InvalidateWorld();
    OnParentChanged();

    if (keepWorldPose) {
        const Vec3 parentScale = parent.WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. With a zero on
        // any axis the division has no answer, and the local scale stays as it was.
        if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0) {
            SetLocalScale(scale / parentScale);
        }
    }
    // Hooks run only now, with the final pose in place; a move between two active parents runs
    // none.
    RefreshActivity();
    parent.OnChildrenChanged();
}

Node* Node::Find(std::string_view path) const {
    const auto name = path.substr(0, path.find('/'));
    for (Node* child : _children) {
        if (child->_name == name && !child->_isDestroyed) {
            // For "Header/Title" the name is "Header", and the search goes on below it from
            // character 7 with "Title". Only the first living child of that name is followed, even
            // if the rest of the path fails there.
            return name == path ? child : child->Find(path.substr(name.size() + 1));
        }
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        if (child->_isDestroyed) {
            continue;
        }
        if (Node* match = child->_name == name ? child : child->FindDescendant(name)) {
            return match;
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The count is taken after the erase: of three siblings two are left, so the 3 that
    // SetAsLastSibling passes is clamped to 2, the end.
    siblings.insert(siblings.begin() + Clamp(index, 0, _parent->ChildCount()), this);
    Engine::RequestRedraw();
    _parent->OnChildrenChanged();
}

void Node::ChangeActivity(bool isActive) {
    _isActive = isActive;
    RefreshActivity();
    if (_parent) {
        _parent->OnChildrenChanged();
    }
}

void Node::Destroy() {
    // The root has no parent and is never destroyed; a second call finds the flag set and queues
    // nothing.
    if (_parent && !std::exchange(_isDestroyed, true)) {
        AppLocal<SceneGraph>().QueueDestruction(*this);
        SetActive(false);
    }
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(_children)) {
        child->Destroy();
    }
}

// All flags below are settled before any hook runs, so that a hook sees the whole branch in its new state.
void Node::RefreshActivity() {
    const bool wasActive = _isActiveInHierarchy;
    SpreadActivity();
    if (wasActive != _isActiveInHierarchy) {
        RefreshComponents();
    }
}

void Node::SpreadActivity() {
    // The parent's flag is already settled, as it is written before its children are visited.
    // Where the result does not change, nothing below can change either, so the walk stops there.
    const bool isActive = _isActive && _isBuilt && !_isDestroyed && (!_parent || _parent->_isActiveInHierarchy);
    if (std::exchange(_isActiveInHierarchy, isActive) != isActive) {
        for (Node* child : _children) {
            child->SpreadActivity();
        }
    }
}

// Hooks may add components and move children, hence the index and the copy.
void Node::RefreshComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Refresh();
    }
    for (Node* child : std::vector(_children)) {
        child->RefreshComponents();
    }
}

void Node::EndComponents() {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->End();
    }
    for (Node* child : std::vector(_children)) {
        child->EndComponents();
    }
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    // On an active node this runs OnCreate and OnEnable before Attach returns; otherwise they wait
    // for activation.
    attached.Refresh();
    return attached;
}

void Node::ForEachComponentBelow(const std::function<void(Component&)>& visit) const {
    // Walks the lists themselves, not copies, so the visitor must not add or remove components or
    // children.
    for (const auto& component : _components) {
        visit(*component);
    }
    for (const Node* child : _children) {
        child->ForEachComponentBelow(visit);
    }
}

} // namespace engine
