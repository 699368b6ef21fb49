/*
 * Answers questions about an arrow's look and pace by joining the tuning values with the current
 * state of the theme and combo systems. A colour request turns the arrow's state into a field of
 * the colour sets, then reads that field from the active theme's tables or from this object's own.
 * Initialize must come before the first request for a head, because it fills the map that is
 * searched there.
 */
#include "puzzle/config/ArrowConfigs.h"

#include "Velkit/Combo/ComboSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Theme/ThemeSystem.h"
#include "Velkit/Utility/Collections.h"
#include "puzzle/render/arrows/ArrowParticles.h"

namespace puzzle {
namespace {

// The pointer to member says which colour is wanted before it is known which set will supply it.
struct StateColor {
    ArrowColorsConfig::Getter Field;
    /// Boosters and the blink keep their own colours in colour mode.
    bool ForceDefault;
};

StateColor ColorOf(ArrowState state) {
    switch (state) {
    case ArrowState::WrongMove:
        return {&ArrowColors::WrongMoveColor, false};
    case ArrowState::WrongMoveBlink:
        return {&ArrowColors::WrongMoveBlinkTweenColor, true};
    case ArrowState::Hint:
        return {&ArrowColors::HintColor, true};
    case ArrowState::Eraser:
        return {&ArrowColors::EraserColor, true};
    case ArrowState::Wand:
        return {&ArrowColors::WandColor, true};
    case ArrowState::Hit:
        return {&ArrowColors::HitColor, false};
    case ArrowState::Exit:
        return {&ArrowColors::ArrowExitingColor, false};
    default:
        return {&ArrowColors::NormalColor, false};
    }
}

} // namespace

// The tables are loaded here so that Initialize can later build its lookups from them.
ArrowConfigs::ArrowConfigs() : SparkParticle(BuildAshSpark) {
    LoadConfig("ArrowColorsLight", ArrowColorsConfig);
}

ComboSystem& ArrowConfigs::ComboSystem() {
    return Systems().ComboSystem();
}

void ArrowConfigs::Initialize() {
    // The flag is set before the work starts, so a call that fails halfway is not repeated by the
    // next one.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    BuildArrowSpritesLookup();
    ArrowColorsConfig.Initialize();
}

Color ArrowConfigs::GetColor(ArrowState arrowState, ArrowMechanicType mechanicType, ArrowBehaviour arrowBehaviour,
                             ArrowColorType arrowColorType) const {
    const ThemeData* theme = Systems().ThemeSystem().GetActiveTheme();
    // A theme may be active without bringing arrow colours; this object's tables then serve as
    // they do without a theme.
    const bool isThemed = theme && theme->GameProperties.ArrowColorsConfig;
    const auto& tables = isThemed ? *theme->GameProperties.ArrowColorsConfig : ArrowColorsConfig;
    const auto [field, forceDefault] = ColorOf(arrowState);
    return tables.GetColor(arrowState, mechanicType, arrowBehaviour, arrowColorType, field, forceDefault);
}

Color ArrowConfigs::GetPathColor() const {
    const ThemeData* theme = Systems().ThemeSystem().GetActiveTheme();
    return theme ? theme->GameProperties.GridScaleColor : GridScaleColor;
}

Sprite ArrowConfigs::GetArrowHeadByMechanic(ArrowMechanicType type) const {
    const bool hasOwn = _arrowSpritesByMechanic.contains(type);
    // The list of sprites needs an entry for Simple: without one, at throws for each mechanic that
    // has no head of its own.
    return _arrowSpritesByMechanic.at(hasOwn ? type : ArrowMechanicType::Simple).Head;
}

bool ArrowConfigs::CanApplyComboTexture() const {
    return ComboSystem().IsEnabled() && ComboSystem().ComboCount() >= TextureModeThreshold;
}

float ArrowConfigs::GetComboMultiplier() const {
    if (!ComboSystem().IsEnabled()) {
        return 1;
    }
    // A count of 1 is zero steps and gives the minimum. With maxStepCount 5 and multipliers from 1
    // to 2, a count of 3 is 2 steps, 2 / 5 = 0.4 of the climb, so 1.4.
    const auto steps = static_cast<float>(ComboSystem().ComboCount() - 1);
    // The developer options can set the step count to 0; the top is then reached at the first step.
    const float climbed = maxStepCount > 0 ? steps / maxStepCount : steps;
    return Lerp(minComboSpeedMultiplier, maxComboSpeedMultiplier, climbed);
}

const ArrowComboGradientData& ArrowConfigs::GetComboGradientData() const {
    return Utility::BracketRow(MaterialDatas, &ArrowComboGradientData::ComboValue, ComboSystem().ComboCount());
}

float ArrowConfigs::GetBoosterCTADelay(int level) const {
    // Ranges number the calls from 1 while level counts those already shown, so with 0 shown the
    // row for call 1 is sought.
    return Utility::BracketRow(BoosterCTADelayDatas, &BoosterCTADelayData::Range, level + 1).Duration;
}

void ArrowConfigs::BuildArrowSpritesLookup() {
    _arrowSpritesByMechanic.clear();
    for (const ArrowMechanicSprites& entry : _arrowMechanicSprites) {
        // The first entry for a mechanic stays; emplace refuses a later one, which is only logged.
        if (!_arrowSpritesByMechanic.emplace(entry.MechanicType, entry).second) {
            Log::Error("Duplicate mechanic type found: {0}.", entry.MechanicType);
        }
    }
}

} // namespace puzzle
