#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "puzzle/config/ArrowColorsConfig.h"
#include "puzzle/config/BoosterCTAData.h"

namespace engine {
class ParticleSystem;
}

namespace velkit {
class ComboSystem;
}

namespace puzzle {

/// The head that flat arrows of a mechanic wear.
struct ArrowMechanicSprites {
    ArrowMechanicType MechanicType = ArrowMechanicType::Simple;
    Sprite Head;

    RECORD_FIELDS(MechanicType, Head);
};

/// The look of an arrow that leaves during a combo of `ComboValue` or more.
struct ArrowComboGradientData {
    int ComboValue = 0;
    Material ArrowMaterial;
    Color HeadColor;

    RECORD_FIELDS(ComboValue, ArrowMaterial, HeadColor);
};

/// All tuning of the arrows. Lengths are in cells and times in seconds; speeds are cells per frame unless they say.
struct ArrowConfigs {
    ArrowConfigs();

    static velkit::ComboSystem& ComboSystem();

    /// Builds the lookups, the first time only.
    void Initialize();

    Color GetColor(ArrowState arrowState, ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour,
                   ArrowColorType arrowColorType) const;
    /// The colour of the guide line that shows an arrow's way out.
    Color GetPathColor() const;
    Sprite GetArrowHeadByMechanic(ArrowMechanicType type) const;

    bool CanApplyComboTexture() const;
    float GetComboMultiplier() const;
    const ArrowComboGradientData& GetComboGradientData() const;
    /// The wait before the next call to action, when `level` of them have been shown.
    float GetBoosterCTADelay(int level) const;

    // Combo
    float minComboSpeedMultiplier = 1;
    float maxComboSpeedMultiplier = 1;
    /// The combo steps over which the multiplier climbs.
    float maxStepCount = 1;
    int TextureModeThreshold = 0;
    /// Ascending by `ComboValue`.
    std::vector<ArrowComboGradientData> MaterialDatas;

    // Motion. The "reverse" speeds are those of a bump.
    float StartSpeed = 1;
    float MaxSpeed = 10;
    /// How near the head must come to a tunnel's bend to take it. Must be above 0.
    float TurnDistanceThreshold = 0.05f;
    float ReverseStartSpeed = 1;
    float ReverseMaxSpeed = 10;
    /// The top speed is reached after `AccelerationTime / AccelerationSpeed` seconds.
    float AccelerationTime = 2;
    float AccelerationSpeed = 10;
    /// How far beyond the board's edge the tail of a leaving arrow stops.
    int ExitTargetOffset = 0;

    // Drawing
    float SimplificationTolerance = 0.1f;
    float CornerRoundRadius = 0.2f;
    int CornerRoundSegments = 4;
    float CornerRoundSegmentLength = 0.03f;
    float ArrowPathYPosition = 0;
    float ArrowPathFinalPointOffset = 0;

    // Growing onto the board
    float SpawnDurationMinPerCell = 0.05f;
    float SpawnDurationMaxPerCell = 0.1f;
    float SpawnDurationMin = 0.6f;
    float SpawnDurationMax = 1.2f;

    // Colours. The first two serve when no theme is active.
    Color GridScaleColor;
    puzzle::ArrowColorsConfig ArrowColorsConfig;
    float blinkColorRecoverDelay = 0;
    float MechanicWrongBlinkDelay = 0;
    Ease MechanicWrongBlinkEase = Ease::Linear;
    float HitColorRecoverDelay = 0;

    // A "bup" is a swell and shrink: for a booster, or on being hit.
    float BupOutDuration = 0;
    Ease BupOutEase = Ease::Linear;
    float BupInDuration = 0;
    Ease BupInEase = Ease::Linear;
    Ease ArrowHeadBupOutEase = Ease::Linear;
    Ease ArrowHeadBupInEase = Ease::Linear;
    float HitBupOutDuration = 0;
    float HitBupInDuration = 0;

    // Erasing and burning, at cells per second
    float EraseDurationMinLimit = 0;
    float EraseDurationMaxLimit = 0;
    float EraseSpeed = 20;
    Template<ParticleSystem> SparkParticle;
    int SparkParticleMinPoolSize = 3;
    int SparkParticleMaxPoolSize = 5;
    float SparkEraseDurationMinLimit = 0.3f;
    float SparkEraseDurationMaxLimit = 2.5f;
    float SparkEraseSpeed = 20;

    // Wand
    float WandZoomInDelay = 0;
    float WandArrowReleaseDelay = 0;
    /// The share of the arrows that it takes.
    float WandArrowsRate = 0.15f;

    // Bumped arrows leave by themselves once their way is free.
    float AutoExitDelay = 0;
    bool CanAutoExitWrongArrows = false;

    // The call to action that points an idle player at a booster
    bool EnableBoosterCTA = false;
    float BoosterCTADuration = 0;
    bool CTAResetOnWrongMove = false;
    bool InventoryPreference = false;
    /// Ascending by `Range`.
    std::vector<BoosterCTADelayData> BoosterCTADelayDatas;
    std::vector<BoosterProbability> BoosterProbabilities;

    // The chance that one simple arrow of a level turns golden, and what it then pays.
    float SimpleToGoldenArrowConversionChance = 0;
    int ConvertedGoldenArrowCoinReward = 0;

    RECORD_FIELDS(minComboSpeedMultiplier, maxComboSpeedMultiplier, maxStepCount, TextureModeThreshold, MaterialDatas,
                  StartSpeed, MaxSpeed, TurnDistanceThreshold, ReverseStartSpeed, ReverseMaxSpeed, AccelerationTime,
                  AccelerationSpeed, ExitTargetOffset, SimplificationTolerance, CornerRoundRadius, CornerRoundSegments,
                  CornerRoundSegmentLength, ArrowPathYPosition, ArrowPathFinalPointOffset, SpawnDurationMinPerCell,
                  SpawnDurationMaxPerCell, SpawnDurationMin, SpawnDurationMax, GridScaleColor, blinkColorRecoverDelay,
                  MechanicWrongBlinkDelay, MechanicWrongBlinkEase, HitColorRecoverDelay, BupOutDuration, BupOutEase,
                  BupInDuration, BupInEase, ArrowHeadBupOutEase, ArrowHeadBupInEase, HitBupOutDuration,
                  HitBupInDuration, EraseDurationMinLimit, EraseDurationMaxLimit, EraseSpeed, SparkParticleMinPoolSize,
                  SparkParticleMaxPoolSize, SparkEraseDurationMinLimit, SparkEraseDurationMaxLimit, SparkEraseSpeed,
                  WandZoomInDelay, WandArrowReleaseDelay, WandArrowsRate, AutoExitDelay, CanAutoExitWrongArrows,
                  EnableBoosterCTA, BoosterCTADuration, CTAResetOnWrongMove, InventoryPreference, BoosterCTADelayDatas,
                  BoosterProbabilities, SimpleToGoldenArrowConversionChance, ConvertedGoldenArrowCoinReward,
                  _arrowMechanicSprites);

private:
    void BuildArrowSpritesLookup();

    bool _isInitialized = false;
    std::vector<ArrowMechanicSprites> _arrowMechanicSprites;
    std::map<ArrowMechanicType, ArrowMechanicSprites> _arrowSpritesByMechanic;
};

} // namespace puzzle
