/*
 * Punches and shakes are worked out up front as a list of weighted offsets, which one track then
 * plays back around the start value. `Punch` alternates between the two sides of a given offset,
 * while `Shake` draws random directions; both take their number of swings from `SwingCount` and
 * hand the list to `SwingTrack`. The functions for nodes only choose the property.
 */
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/PropertyTrack.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine::tween {
namespace {

/// One leg of a punch or a shake.
struct Swing {
    Value Offset;
    /// Its share of the time, against the others'.
    double Weight = 1;
};

/// Swings from one offset to the next, easing each, and with the last back to the start value.
class SwingTrack final : public PropertyTrack {
public:
    SwingTrack(Property property, std::vector<Swing> swings, float seconds)
        : PropertyTrack(std::move(property), seconds), _swings(std::move(swings)) {
        // Needs at least one swing; `SwingCount` gives two or more. The last offset is replaced
        // whatever it was, but its weight still sets how long the way back takes.
        _swings.back().Offset = {};
        for (const Swing& swing : _swings) {
            _totalWeight += swing.Weight;
        }
    }

private:
    void Plan(const Value& start) override { _start = start; }

    // Walks the legs until the remaining weight falls inside one. With weights 1, 2 and 3,
    // progress 0.75 is 4.5 of 6; taking off 1 and 2 leaves 1.5, so the third leg is half done.
    Value At(double progress) const override {
        double left = progress * _totalWeight;
        Value from;
        for (const Swing& swing : _swings) {
            if (left < swing.Weight && progress < 1) {
                return _start.Plus(Value::Mix(from, swing.Offset, Eased(left / swing.Weight)));
            }
            left -= swing.Weight;
            from = swing.Offset;
        }
        // Progress 1 picks no leg and lands here, so the end is exactly the start value.
        return _start;
    }

    std::vector<Swing> _swings;
    double _totalWeight = 0;
    Value _start;
};

/// At least out and back.
int SwingCount(int vibrato, float seconds) {
    // 10 a second over 0.5 seconds makes 5 swings; over 0.1 seconds it would be 1, which is raised
    // to 2.
    return std::clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
}

/// A jolt's direction: `heading` in the xy plane, tipped out of it by `tilt`. It is stretched over the
/// axes that shake, so that a shake along one axis alone is always at full strength.
Vec3 JoltDirection(float heading, float tilt, Vec3 strength) {
    const Vec3 direction = AngleAxis(tilt, axis::Up) * (AngleAxis(heading, axis::Forward) * axis::Right);
    // 1 for an axis with any strength, 0 for the others. Strength (0, 5, 0) turns the direction
    // (0.6, 0.8, 0) into (0, 1, 0).
    const Vec3 axes = glm::abs(glm::sign(strength));
    const Vec3 stretched = Normalized(direction * axes);
    return stretched == Vec3(0) ? Normalized(axes) : stretched;
}

} // namespace

Tween Punch(Property property, const Value& punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Swing> swings;
    for (int i = 0; i < count; ++i) {
        // With 4 swings and elasticity 1 the track plays 1, -0.75, 0.5 and 0 times the punch. The
        // weights 1 to 4 make each swing take longer than the one before.
        const double strength = 1 - static_cast<double>(i) / count;
        const double side = i % 2 == 0 ? 1 : -Clamp01(elasticity);
        swings.push_back({Value().Plus(punch, strength * side), i + 1.0});
    }
    return Start<SwingTrack>(std::move(property), std::move(swings), seconds);
}

Tween Shake(Property property, float seconds, const Value& strength, ShakeStyle style) {
    const int count = SwingCount(style.Vibrato, seconds);
    const auto stray = [&] { return Rng().Range(-style.Randomness, style.Randomness); };
    float heading = Rng().Range(0.0f, 360.0f);
    Vec3 last(0);
    std::vector<Swing> swings;
    for (int i = 0; i < count; ++i) {
        heading += 180 + stray();
        Vec3 direction = JoltDirection(heading, stray(), strength.AsVec3());
        // Straying and stretching can leave a jolt pointing the same way as the last one; flipping
        // it keeps the motion going back and forth. The first is compared with zero and stays.
        direction = glm::dot(direction, last) > 0 ? -direction : direction;
        last = direction;
        const float fade = style.FadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        swings.push_back({direction * strength.AsVec3() * fade, style.FadeOut ? i + 1.0 : 1.0});
    }
    return Start<SwingTrack>(std::move(property), std::move(swings), seconds).Ease(Ease::Linear);
}

Tween PunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(property::LocalPosition(*node), punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Node> node, const Value& punch, float seconds, int vibrato, float elasticity) {
    return Punch(property::LocalScale(*node), punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(property::LocalRotation(*node), punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Ref<Node> node, float seconds, const Value& strength, ShakeStyle style) {
    return Shake(property::LocalPosition(*node), seconds, strength, style);
}

Tween ShakeRotation(Ref<Node> node, float seconds, const Value& strength, ShakeStyle style) {
    return Shake(property::LocalRotation(*node), seconds, strength, style);
}

} // namespace engine::tween
