#pragma once

#include "Velkit/Localization/TextData.h"
#include "Velkit/Meta/Saga/MetaSagaButtonState.h"
#include "Velkit/UI/UIColor.h"
#include "engine/tween/Ease.h"

namespace velkit {

/// The height of every cell of a saga map.
inline constexpr float SagaCellHeight = 380;

struct BaseSagaMetaViewConfigs {
    float ScrollDuration = 0;
    Ease EaseType = Ease::Linear;

    RECORD_FIELDS(ScrollDuration, EaseType);
};

/// The texts of the map's bubbles.
struct SagaMetaViewConfigs {
    TextData GateStarsInfoText = Key::SagaLevelButton_GatesInfoViewText;
    TextData GateLevelsInfoText = Key::SagaLevelButton_GatesInfoViewText2;
    TextData ReplayLevelInfoText = Key::SagaLevelButton_InfoText2;
    TextData LevelInfoText = Key::SagaLevelButton_InfoText;

    TextData GateInfoText(int remainingStars) const {
        return remainingStars <= 0 ? GateLevelsInfoText : TextData(GateStarsInfoText.Key, {remainingStars});
    }
};

struct SagaGatedMetaAnimationConfig {
    static const SagaGatedMetaAnimationConfig& Get();

    float PreStarAnimationDelay = 0.5f;
    float PostStarAnimationDelay = 0.5f;
    float DelayBtwStars = 0.3f;
    float FillBarDelay = 0.5f;
    float FillBarDuration = 0.5f;
    Ease FillBarEase = Ease::Linear;
    /// The scale to which a level's number jumps when a star lands.
    float StarJumpStart = 1;
    /// Where the spent stars fly, from the gate's middle.
    float StarsHitXOffset = -110;
    float StarsHitYOffset = -110;
    float PreInfoViewDelay = 1;
    float PreGateUnlockDelay = 2;
    Ease GateScaleUpJump = Ease::Linear;
    float GateUpScale = 1;
    float GateUpScaleDuration = 0;
    Ease GateScaleDownJump = Ease::Linear;
    float GateDownScale = 1;
    float GateDownScaleDuration = 0;
    float PreStarBarAnimationDelay = 0.5f;

    RECORD_FIELDS(PreStarAnimationDelay, PostStarAnimationDelay, DelayBtwStars, FillBarDelay, FillBarDuration,
                  FillBarEase, StarJumpStart, StarsHitXOffset, StarsHitYOffset, PreInfoViewDelay, PreGateUnlockDelay,
                  GateScaleUpJump, GateUpScale, GateUpScaleDuration, GateScaleDownJump, GateDownScale,
                  GateDownScaleDuration, PreStarBarAnimationDelay);
};

struct BaseSagaLevelViewConfigs {
    static const BaseSagaLevelViewConfigs& Get();

    /// The colour scheme of each state. A state without one has the theme's locked look.
    OrderedMap<MetaSagaButtonState, UIColor> LevelViewsData;
    float ScaleUpValue = 1;
    float ScaleUp3StarValue = 1;
    float ScaleUpDuration = 0;
    Ease ScaleUpEase = Ease::Linear;
    float ScaleDownValue = 1;
    float ScaleDownDuration = 0;
    Ease ScaleDownEase = Ease::Linear;
    float FillBarDelay = 0.5f;
    float FillBarDuration = 0.5f;
    Ease FillBarEase = Ease::Linear;

    RECORD_FIELDS(LevelViewsData, ScaleUpValue, ScaleUp3StarValue, ScaleUpDuration, ScaleUpEase, ScaleDownValue,
                  ScaleDownDuration, ScaleDownEase, FillBarDelay, FillBarDuration, FillBarEase);
};

} // namespace velkit
