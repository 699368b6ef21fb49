/*
 * Makes the tweens that run straight from a start value to an end value. Each function picks a
 * property, or wraps plain getters and setters as one, and starts a `ValueTrack` on it. The track
 * settles its end only when `Plan` hands it the start value, and from then on mixes the two by
 * eased progress. Plain values pass through `Drive`, which converts them to a `Value` and back.
 */
#include "engine/tween/Tweens.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/PropertyTrack.h"

#include <cmath>

namespace engine::tween {
namespace {

/// Straight from the start value to the end value.
class ValueTrack final : public PropertyTrack {
public:
    ValueTrack(Property property, const Value& end, float seconds, bool shortestTurn = false)
        : PropertyTrack(std::move(property), seconds), _end(end), _shortestTurn(shortestTurn) {}

private:
    // Until here `_end` holds what the caller asked for, either a goal or an amount to add;
    // afterwards it is the absolute end that `At` mixes towards.
    void Plan(const Value& start) override {
        _start = start;
        _end = IsRelative() ? start.Plus(_end) : _end.Over(start);
        for (std::size_t axis = 0; _shortestTurn && !IsRelative() && axis < 3; ++axis) {
            const double from = start.Channels[axis];
            // The remainder lies between -180 and 180, so no axis turns more than half a circle.
            // From 350 to 10 the difference of -340 becomes 20, and the end becomes 370. Relative
            // turns skip this, or an amount of 720 would shrink to nothing.
            _end.Channels[axis] = from + std::remainder(_end.Channels[axis] - from, 360.0);
        }
    }

    // Progress arrives without easing, so it is applied here.
    Value At(double progress) const override { return Value::Mix(_start, _end, Eased(progress)); }

    Value _start;
    Value _end;
    bool _shortestTurn;
};

// `read` turns the mixed `Value` back into the caller's type. An empty `apply` is allowed: the
// tween then only takes its time and fires its callbacks.
template <class T, class Read>
Tween Drive(const Object& owner, T from, T to, float seconds, std::function<void(T)> apply, Read read) {
    const auto set = [apply = std::move(apply), read](const Value& value) {
        if (apply) {
            apply(read(value));
        }
    };
    // The getter returns the captured `from`, so the start is fixed when the tween is made, not
    // read from the owner at the first update.
    return To(
        owner, [from] { return Value(from); }, set, to, seconds);
}

} // namespace

Tween To(Property property, const Value& end, float seconds) {
    return Start<ValueTrack>(std::move(property), end, seconds);
}

Tween To(const Object& owner, std::function<Value()> get, std::function<void(Value)> set, const Value& end,
         float seconds) {
    // The braces build a `Property`, which leads to the overload above.
    return To({owner, "Value", std::move(get), std::move(set)}, end, seconds);
}

Tween Float(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Drive(owner, from, to, seconds, std::move(apply), [](const Value& value) { return value.AsFloat(); });
}

// The tween runs on fractions and rounds only what it hands out, so 2.7 arrives as 3. `apply` runs
// at every update and can get the same number several times in a row.
Tween Int(const Object& owner, int from, int to, float seconds, std::function<void(int)> apply) {
    return Drive(owner, from, to, seconds, std::move(apply),
                 [](const Value& value) { return RoundToInt(value.Channels[0]); });
}

Tween Vector2(const Object& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
    // `std::mem_fn` makes a callable of the conversion method, which fits the `read` parameter of
    // `Drive`.
    return Drive(owner, from, to, seconds, std::move(apply), std::mem_fn(&Value::AsVec2));
}

Tween Vector3(const Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    return Drive(owner, from, to, seconds, std::move(apply), std::mem_fn(&Value::AsVec3));
}

Tween Colors(const Object& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Drive(owner, from, to, seconds, std::move(apply), std::mem_fn(&Value::AsColor));
}

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
    return To(property::Position(*node), to, seconds);
}

// Channels 0, 1 and 2 stand for x, y and z, here as in the local and scale versions. The single
// number converts to a `Value`.
Tween MoveX(Ref<Node> node, float to, float seconds) {
    return To(property::Position(*node).Channel(0), to, seconds);
}

Tween MoveY(Ref<Node> node, float to, float seconds) {
    return To(property::Position(*node).Channel(1), to, seconds);
}

Tween MoveZ(Ref<Node> node, float to, float seconds) {
    return To(property::Position(*node).Channel(2), to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return To(property::LocalPosition(*node), to, seconds);
}

Tween LocalMoveX(Ref<Node> node, float to, float seconds) {
    return To(property::LocalPosition(*node).Channel(0), to, seconds);
}

Tween LocalMoveY(Ref<Node> node, float to, float seconds) {
    return To(property::LocalPosition(*node).Channel(1), to, seconds);
}

Tween LocalMoveZ(Ref<Node> node, float to, float seconds) {
    return To(property::LocalPosition(*node).Channel(2), to, seconds);
}

Tween Scale(Ref<Node> node, const Value& to, float seconds) {
    return To(property::LocalScale(*node), to, seconds);
}

Tween ScaleX(Ref<Node> node, float to, float seconds) {
    return To(property::LocalScale(*node).Channel(0), to, seconds);
}

Tween ScaleY(Ref<Node> node, float to, float seconds) {
    return To(property::LocalScale(*node).Channel(1), to, seconds);
}

Tween ScaleZ(Ref<Node> node, float to, float seconds) {
    return To(property::LocalScale(*node).Channel(2), to, seconds);
}

Tween Fade(Ref<Renderer> renderer, float alpha, float seconds) {
    return To(property::Alpha(*renderer), alpha, seconds);
}

Tween Tint(Ref<Renderer> renderer, Color to, float seconds) {
    return To(property::Tint(*renderer), to, seconds);
}

// Starts the track directly, because `To` has no way to pass on the kind of turn. From 0 to 720,
// the shortest turn does not move at all, while `Beyond360` goes round twice.
Tween Rotate(Ref<Node> node, Vec3 to, float seconds, Turn turn) {
    return Start<ValueTrack>(property::Rotation(*node), to, seconds, turn == Turn::Shortest);
}

// The same choice of turn, but measured from the node's local angles.
Tween LocalRotate(Ref<Node> node, Vec3 to, float seconds, Turn turn) {
    return Start<ValueTrack>(property::LocalRotation(*node), to, seconds, turn == Turn::Shortest);
}

} // namespace engine::tween
