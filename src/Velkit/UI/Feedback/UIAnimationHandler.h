#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tween.h"

/// One-line motions in local space. The `Force` ones act at once; the others first stop the target's tweens.
namespace velkit::UIAnimationHandler {

void ForceScale(Node& target, Vec3 scale);
void ForceScale(Node& target, float scale);
void ForceMoveHorizontally(Node& target, Vec3 from, float delta);
void ForceMoveVertically(Node& target, Vec3 from, float delta);

Tween Scale(Node& target, const tween::Value& scale, float duration, Ease ease);
Tween MoveHorizontally(Node& target, Vec3 from, float delta, float duration, Ease ease);
Tween MoveVertically(Node& target, Vec3 from, float delta, float duration, Ease ease, float delay = 0);

} // namespace velkit::UIAnimationHandler
