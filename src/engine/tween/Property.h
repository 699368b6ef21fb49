#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Value.h"

#include <functional>
#include <string>

namespace engine {

class Node;
class Renderer;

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

/// A number, vector or colour that an object offers through a getter and a setter.
template <class Owner, class T>
Property Accessed(Owner& owner, std::string name, T (Owner::*get)() const, void (Owner::*set)(T)) {
    return {owner, std::move(name), [&owner, get] { return Value((owner.*get)()); },
            [&owner, set](const Value& value) { (owner.*set)(value.As<T>()); }};
}

Property Position(Node& node);
Property LocalPosition(Node& node);
Property LocalScale(Node& node);
/// Euler angles, in degrees.
Property Rotation(Node& node);
Property LocalRotation(Node& node);
/// 1 or 0; on from a half.
Property Active(Node& node);
Property Tint(Renderer& renderer);
Property Alpha(Renderer& renderer);

} // namespace property
} // namespace tween
} // namespace engine
