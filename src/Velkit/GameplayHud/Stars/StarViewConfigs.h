/*
 * Holds the timings and pictures for the stars of the HUD, with one variant for the star row and
 * one for the timer bar. Stars see only the base type and ask it for their background, so each
 * variant decides whether a star's state matters.
 */
#pragma once

#include "Velkit/Kit.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace velkit {

NAMED_ENUM(StarBGType, Active, Lost);

/// How a star of the HUD leaves and returns. Times are seconds.
struct BaseStarLevelViewConfig {
    virtual ~BaseStarLevelViewConfig() = default;

    // Used for the fall and for the way back.
    float AnimateOutStarDuration = 0.3f;
    Sprite StarBG;
    float StarScaleUp = 1.2f;
    float StarScaleUpDuration = 0.1f;
    Ease StarScaleUpEase = Ease::OutBack;

    virtual Sprite GetStarBG(StarBGType bgType) const = 0;

    RECORD_FIELDS(AnimateOutStarDuration, StarBG, StarScaleUp, StarScaleUpDuration, StarScaleUpEase);
};

struct StarsViewConfigs : BaseStarLevelViewConfig {
    // How many stars are built up front; the row grows if a level has more.
    int InitialStars = 5;

    Sprite GetStarBG(StarBGType bgType) const override;

    RECORD_FIELDS_WITH_BASE(BaseStarLevelViewConfig, InitialStars);
};

struct StarTimerViewConfigs : BaseStarLevelViewConfig {
    /// The two ends of the bar.
    float ProgressStartPosX = 0;
    float ProgressEndPosX = 0;
    float TimerBarScaleUp = 1.2f;
    float TimerBarScaleUpDuration = 0.2f;
    Ease TimerBarScaleUpEase = Ease::OutBack;

    Sprite GetStarBG(StarBGType bgType) const override;

    RECORD_FIELDS_WITH_BASE(BaseStarLevelViewConfig, ProgressStartPosX, ProgressEndPosX, TimerBarScaleUp,
                            TimerBarScaleUpDuration, TimerBarScaleUpEase);
};

} // namespace velkit
