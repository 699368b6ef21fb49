#pragma once

#include "engine/core/Enum.h"

namespace engine {

/// How a motion spends its time. `Unset` is the default, out-quad.
NAMED_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
           InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce);

/// Makes a back ease swing a tenth past its end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased form of `progress`, which is clamped to 0..1. `overshoot` tunes the back eases.
float Eased(Ease ease, float progress, float overshoot = DefaultOvershoot);

} // namespace engine
