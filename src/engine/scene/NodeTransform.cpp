#include "engine/core/Engine.h"
#include "engine/scene/Node.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstring>

namespace engine {
namespace {

/// What is kept from a rotation or a scale is rebuilt only when it changes, so a zero that merely changes its sign
/// counts as a change as well: it may change the sign of a zero in the matrix.
template <class T> bool IsChanged(const T& before, const T& after) {
    return std::memcmp(&before, &after, sizeof(T)) != 0;
}

/// `parent * local`, where the local matrix is the basis and then the position, term for term as glm's product, and so
/// the same to the bit: the position's last coordinate of 1 leaves the parent's last column as it is. Written into its
/// place, it spares a board's moving arrow heads a call and the copy of the result in every picture. The columns are
/// taken first, since writing the product could otherwise change them as far as the compiler knows.
void MultiplyInto(const Mat4& parent, const std::array<Vec4, 3>& basis, Vec3 position, Mat4& product) {
    const auto [x, y, z, w] = std::array{parent[0], parent[1], parent[2], parent[3]};
    const auto [a, b, c] = basis;
    product[0] = x * a[0] + y * a[1] + z * a[2] + w * a[3];
    product[1] = x * b[0] + y * b[1] + z * b[2] + w * b[3];
    product[2] = x * c[0] + y * c[1] + z * c[2] + w * c[3];
    product[3] = x * position.x + y * position.y + z * position.z + w;
}

} // namespace

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        InvalidateWorld();
        OnLocalPositionChanged();
    }
}

void Node::SetLocalRotation(Quat rotation) {
    if (IsChanged(std::exchange(_localRotation, rotation), rotation)) {
        _isLocalBasisStale = true;
        InvalidateWorld();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (IsChanged(std::exchange(_localScale, scale), scale)) {
        _isLocalBasisStale = true;
        InvalidateWorld();
    }
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
    if (_isRotationStale) {
        _rotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
        _isRotationStale = false;
    }
    return _rotation;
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
    // What is fresh needs fresh parents, so everything below a node that has both stale has both stale already.
    const bool wasFresh = !_isWorldStale || !_isRotationStale;
    _isWorldStale = true;
    _isRotationStale = true;
    if (wasFresh) {
        for (Node* child : _children) {
            child->InvalidateWorld();
        }
    }
}

const Mat4& Node::RebuildWorldMatrix() const {
    if (_isLocalBasisStale) {
        const Mat4 rotation = glm::mat4_cast(_localRotation);
        for (int i = 0; i < 3; ++i) {
            _localBasis[static_cast<size_t>(i)] = rotation[i] * _localScale[i];
        }
        _isLocalBasisStale = false;
    }
    if (_parent) {
        MultiplyInto(_parent->WorldMatrix(), _localBasis, _localPosition, _world);
    } else {
        _world = Mat4(_localBasis[0], _localBasis[1], _localBasis[2], Vec4(_localPosition, 1));
    }
    _isWorldStale = false;
    ++_worldVersion;
    return _world;
}

} // namespace engine
