/*
 * Starts tweens that hand their running value to a callback, mostly by passing the arguments on to
 * the engine. Two do more: `DOInvoke` turns a tween into a timer, and the `DOFloat` without a
 * target makes a node to own its tween.
 */
#include "Velkit/Extensions/TweenExt.h"

namespace velkit::TweenExt {
namespace {

/// Removes its node once the tween is over, whichever callbacks the caller has set on it.
class TweenHost final : public Component {
public:
    Tween Hosted;

private:
    // Polls instead of using the tween's own callbacks, so the caller may set `OnComplete` on the
    // returned tween without leaving the node behind.
    void OnLateUpdate() override {
        if (!Hosted.IsActive()) {
            GetNode().Destroy();
        }
    }
};

} // namespace

Tween DOInvoke(const Object& target, float delay, Action callback) {
    // Only the delay matters: no update callback is passed, so the values running from 0 to 5
    // reach nobody.
    return DOFloat(target, 0, 5, delay).OnComplete(std::move(callback));
}

Tween DOInt(const Object& target, int startValue, int endValue, float time, std::function<void(int)> onUpdate) {
    return tween::Int(target, startValue, endValue, time, std::move(onUpdate));
}

Tween DOFloat(const Object& target, float startValue, float endValue, float time, std::function<void(float)> onUpdate) {
    return tween::Float(target, startValue, endValue, time, std::move(onUpdate));
}

Tween DOFloat(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    Node& node = Node::Root().AddChild("Float Tween");
    return node.Add<TweenHost>().Hosted = DOFloat(node, from, to, duration, std::move(onVirtualUpdate));
}

Tween DOVector2(const Object& target, Vec2 startValue, Vec2 endValue, float time, std::function<void(Vec2)> onUpdate) {
    return tween::Vector2(target, startValue, endValue, time, std::move(onUpdate));
}

Tween DOVector3(const Object& target, Vec3 startValue, Vec3 endValue, float time, std::function<void(Vec3)> onUpdate) {
    return tween::Vector3(target, startValue, endValue, time, std::move(onUpdate));
}

} // namespace velkit::TweenExt
