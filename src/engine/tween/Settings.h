#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// An incremental tween goes on from where each loop ended; an incremental sequence just restarts.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

namespace tween {

/// What the calls chained onto a tween have set.
struct Settings {
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    engine::Ease Ease = Ease::OutQuad;
    float Overshoot = DefaultOvershoot;
    std::optional<Curve> EaseCurve;
    float Speed = 1;
    bool Unscaled = false;
    bool KeepAlive = false;
    Ref<const Object> Target;
    std::string Id;
    std::vector<Ref<const Object>> Owners;
    Action OnStart;
    Action OnUpdate;
    Action OnLoop;
    Action OnComplete;
    Action OnKill;
};

} // namespace tween
} // namespace engine
