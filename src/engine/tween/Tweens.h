#pragma once

// Everything for tweening in one include. A tween starts by itself at the next update, reads its
// start value then, eases out-quad unless told otherwise, and dies with what it animates.

#include "engine/tween/Property.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {

NAMED_ENUM(PathType, Linear, CatmullRom);

namespace tween {

/// Any property, to `end`.
Tween To(Property property, const Value& end, float seconds);

// Plain values, handed to `apply` at every update.
Tween Float(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Int(const Object& owner, int from, int to, float seconds, std::function<void(int)> apply);
Tween Vector2(const Object& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
Tween Vector3(const Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
Tween Colors(const Object& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

/// A value that is read through `get` at the first update and written through `set`.
Tween To(const Object& owner, std::function<Value()> get, std::function<void(Value)> set, const Value& end,
         float seconds);

// World position.
Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween MoveZ(Ref<Node> node, float to, float seconds);

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
Tween LocalMoveZ(Ref<Node> node, float to, float seconds);

/// `to` is a `Vec3`, or one number for all axes.
Tween Scale(Ref<Node> node, const Value& to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
Tween ScaleZ(Ref<Node> node, float to, float seconds);

Tween Fade(Ref<Renderer> renderer, float alpha, float seconds);
Tween Tint(Ref<Renderer> renderer, Color to, float seconds);

enum class Turn {
    Shortest,
    /// Through every degree given, so 720 is two turns. `Relative()` implies it.
    Beyond360,
};

// To Euler angles in degrees.
Tween Rotate(Ref<Node> node, Vec3 to, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Node> node, Vec3 to, float seconds, Turn turn = Turn::Shortest);

// From where the node is, through the points, at an even speed but for the ease.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);
Tween LocalPath(Ref<Node> node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

// To a point in `jumps` arcs that rise `height` along y; linear unless eased.
Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds);

// Swings out by `punch` and springs back to the start value, `vibrato` swings a second.
// `elasticity` (0 to 1) is how far it swings through to the other side.
Tween Punch(Property property, const Value& punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, const Value& punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

struct ShakeStyle {
    /// Jolts a second.
    int Vibrato = 10;
    /// By how many degrees a jolt may stray from straight back.
    float Randomness = 90;
    bool FadeOut = true;
};

// Jolts about the local start value and ends on it. `strength` is a `Vec3`, or one number.
Tween Shake(Property property, float seconds, const Value& strength, ShakeStyle style = {});
Tween ShakePosition(Ref<Node> node, float seconds, const Value& strength, ShakeStyle style = {});
Tween ShakeRotation(Ref<Node> node, float seconds, const Value& strength, ShakeStyle style = {});

} // namespace tween
} // namespace engine
