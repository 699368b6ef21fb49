/*
 * Looks up a prop's placement and pops the prop by tweening its node's scale between 0 and 1.
 * Without a configuration the prop can still be snapped, but a timed pop does no more than stop
 * the running one.
 */
#include "puzzle/arrows/props/ArrowProp.h"

#include "engine/tween/Tweens.h"

namespace puzzle {

void ArrowProp::Initialize(const ArrowPropsConfigSO& propsConfig) {
    _config = propsConfig.TryToGetConfig(PropType());
    if (!_config) {
        Log::Error("{}Prop config is missing from prop configs.", PropType());
        return;
    }
    _arrowPropsConfig = &propsConfig;
    AnimateOut(true);
    SetActive(true);
    UpdateProp();
}

void ArrowProp::AnimateIn(bool snapToState) {
    // A pop-out still running would switch the prop off at its end, so it is stopped before a
    // pop-in starts.
    _animationTween.Kill();
    if (snapToState) {
        GetNode().SetLocalScale(1);
    } else if (_config) {
        SetActive(true);
        _animationTween =
            tween::Scale(GetNode(), 1.0f, _arrowPropsConfig->PopInDuration).Ease(_arrowPropsConfig->PopInEase);
    }
}

void ArrowProp::AnimateOut(bool snapToState) {
    _animationTween.Kill();
    if (snapToState) {
        GetNode().SetLocalScale(0);
    } else if (_config) {
        _animationTween = tween::Scale(GetNode(), 0.0f, _arrowPropsConfig->PopOutDuration)
                              .Ease(_arrowPropsConfig->PopOutEase)
                              .OnComplete([this] { SetActive(false); });
    }
}

} // namespace puzzle
