/*
 * Gathers the tuning values that LivesPopupView reads for the hearts' flight (the RVHeart fields)
 * and for the big heart's pop when they land.
 */
#pragma once

#include "Velkit/LevelEnd/PopupOffers.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// How hearts fly into the lives popup's big heart, and how that pops. Durations are seconds.
struct LivesViewConfigs : PopupHeights {
    // The resting scale of the big heart. It is restored on show and before each pop.
    float LivesRefillHeartDefaultScale = 1.1f;
    float LivesRefillHeartPopScale = 0.2f;
    Ease LivesRefillHeartPopEaseType = Ease::Linear;
    float LivesRefillHeartPopDuration = 0.5f;
    int LivesRefillHeartPopVibrato = 5;
    float LivesRefillHeartPopElasticity = 0.2f;
    float RVHeartMoveDuration = 0.6f;
    // Divides the duration: 0.6 at speed 1 takes 0.6 seconds, at speed 2 it takes 0.3. It must not
    // be 0.
    float RVHeartMoveSpeed = 1;
    // Height of the curve's control point above the midpoint, so the path itself rises half as
    // much.
    float RVHeartArcHeight = 150;
    float RVHeartEndScale = 1;

    RECORD_FIELDS_WITH_BASE(PopupHeights, LivesRefillHeartDefaultScale, LivesRefillHeartPopScale,
                            LivesRefillHeartPopEaseType, LivesRefillHeartPopDuration, LivesRefillHeartPopVibrato,
                            LivesRefillHeartPopElasticity, RVHeartMoveDuration, RVHeartMoveSpeed, RVHeartArcHeight,
                            RVHeartEndScale);
};

} // namespace velkit
