/*
 * Sets or tweens a node's local scale and position, aiming each move at a given base position plus
 * an offset, not at the node's current place. Repeated calls therefore don't add up: from.x = 100
 * and delta = 50 lead to 150 each time. A tweened call ends the one before it on the same node, so
 * a scale and a move made here don't run together.
 */
#include "Velkit/UI/Feedback/UIAnimationHandler.h"

#include "engine/tween/Tweens.h"

namespace velkit::UIAnimationHandler {

void ForceScale(Node& target, Vec3 scale) {
    target.SetLocalScale(scale);
}

void ForceScale(Node& target, float scale) {
    target.SetLocalScale(scale);
}

void ForceMoveHorizontally(Node& target, Vec3 from, float delta) {
    // Writes y and z from the base position too, while MoveHorizontally tweens x alone.
    target.SetLocalPosition(from + axis::Right * delta);
}

void ForceMoveVertically(Node& target, Vec3 from, float delta) {
    target.SetLocalPosition(from + axis::Up * delta);
}

Tween Scale(Node& target, const tween::Value& scale, float duration, Ease ease) {
    tween::Kill(target);
    return tween::Scale(target, scale, duration).Ease(ease);
}

Tween MoveHorizontally(Node& target, Vec3 from, float delta, float duration, Ease ease) {
    tween::Kill(target);
    return tween::LocalMoveX(target, from.x + delta, duration).Ease(ease);
}

Tween MoveVertically(Node& target, Vec3 from, float delta, float duration, Ease ease, float delay) {
    tween::Kill(target);
    return tween::LocalMoveY(target, from.y + delta, duration).Ease(ease).Delay(delay);
}

} // namespace velkit::UIAnimationHandler
