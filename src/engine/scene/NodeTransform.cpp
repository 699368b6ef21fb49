#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        InvalidateWorld();
        OnLocalPositionChanged();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        InvalidateWorld();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        InvalidateWorld();
    }
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int i = 0; i < 3; ++i) {
        point[i] = _localScale[i] == 0 ? 0 : point[i] / _localScale[i];
    }
    return point;
}

void Node::InvalidateWorld() {
    if (_isActiveInHierarchy) {
        Engine::RequestRedraw();
    }
    // Everything below a stale node is already stale.
    if (!std::exchange(_isWorldStale, true)) {
        for (Node* child : _children) {
            child->InvalidateWorld();
        }
    }
}

const Mat4& Node::RebuildWorldMatrix() const {
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int i = 0; i < 3; ++i) {
        local[i] *= _localScale[i];
    }
    local[3] = Vec4(_localPosition, 1);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _isWorldStale = false;
    ++_worldVersion;
    return _world;
}

} // namespace engine
