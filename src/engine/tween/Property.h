#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Value.h"

#include <functional>
#include <string>

namespace engine {

class Node;

namespace tween {

/// Something of an object that tweens and clips can drive. `Get` and `Set` are called only while the
/// target lives.
struct Property {
    Ref<const Object> Target;
    /// Tells it from the target's other properties.
    std::string Name;
    std::function<Value()> Get;
    std::function<void(const Value&)> Set;

    /// One channel alone, as a number: 0 for x, 3 for alpha.
    Property Channel(std::size_t channel) const;
};

namespace property {

Property Position(Node& node);
Property LocalPosition(Node& node);
Property LocalScale(Node& node);
/// Euler angles, in degrees.
Property Rotation(Node& node);
Property LocalRotation(Node& node);
/// 1 or 0; on from a half.
Property Active(Node& node);

} // namespace property
} // namespace tween
} // namespace engine
