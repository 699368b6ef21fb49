#pragma once

#include "Velkit/Kit.h"
#include "engine/tween/Tweens.h"

/// Tweens that drive a callback, on game time. Each belongs to its target, and `tween::Kill(target)` stops it.
namespace velkit::TweenExt {

Tween DOInvoke(const Object& target, float delay, Action callback);
Tween DOInt(const Object& target, int startValue, int endValue, float time, std::function<void(int)> onUpdate);
Tween DOFloat(const Object& target, float startValue, float endValue, float time,
              std::function<void(float)> onUpdate = {});
/// On a node of its own, which goes when the tween does. Chain `.Owner(...)` for what the callback uses.
Tween DOFloat(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
Tween DOVector2(const Object& target, Vec2 startValue, Vec2 endValue, float time, std::function<void(Vec2)> onUpdate);
Tween DOVector3(const Object& target, Vec3 startValue, Vec3 endValue, float time, std::function<void(Vec3)> onUpdate);

} // namespace velkit::TweenExt
