#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <cmath>

namespace engine {
namespace {

/// From `InSine` on, the eases come in threes (in, out, in-out), one three for each of these.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
static_assert(static_cast<int>(Ease::InBounce) - static_cast<int>(Ease::InSine) ==
              3 * static_cast<int>(Family::Bounce));

/// A fall and three ever smaller rebounds.
float BounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 1) {
        return arc(0, 0);
    }
    if (x < 2) {
        return arc(1.5f, 0.75f);
    }
    return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
    case Family::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float progress, float overshoot) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return progress;
    }
    const int index = static_cast<int>(ease == Ease::Unset ? Ease::OutQuad : ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) {
        return EaseIn(family, progress, overshoot);
    }
    if (index % 3 == 1) {
        return 1 - EaseIn(family, 1 - progress, overshoot);
    }
    // Each half covers half the way, so it needs a wider swing to overshoot as far.
    const float wider = overshoot * 1.525f;
    return progress < 0.5f ? EaseIn(family, 2 * progress, wider) / 2 : 1 - EaseIn(family, 2 - 2 * progress, wider) / 2;
}

} // namespace engine
