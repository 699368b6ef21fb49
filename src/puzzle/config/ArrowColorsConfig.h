#pragma once

#include "puzzle/config/ArrowColorPaletteSO.h"
#include "puzzle/contracts/ArrowBehaviour.h"
#include "puzzle/contracts/ArrowMechanicType.h"
#include "puzzle/contracts/ArrowState.h"

namespace puzzle {

/// A colour for each state of an arrow. What a mechanic's set leaves clear comes from the default set.
struct ArrowColors {
    ArrowMechanicType Type = ArrowMechanicType::Simple;
    ArrowBehaviour BehaviourType = ArrowBehaviour::None;
    Color NormalColor = colors::Clear;
    Color HintColor = colors::Clear;
    Color EraserColor = colors::Clear;
    Color WandColor = colors::Clear;
    Color WrongMoveColor = colors::Clear;
    Color WrongMoveBlinkTweenColor = colors::Clear;
    Color HitColor = colors::Clear;
    Color ArrowExitingColor = colors::Clear;

    RECORD_FIELDS(Type, BehaviourType, NormalColor, HintColor, EraserColor, WandColor, WrongMoveColor,
                  WrongMoveBlinkTweenColor, HitColor, ArrowExitingColor);
};

/// The arrow colours of one theme. A set for the mechanic `Simple` or the behaviour `None` would hide the palette.
class ArrowColorsConfig {
public:
    using Getter = Color ArrowColors::*;

    void Initialize();
    void BuildArrowColorsLookup();
    void BuildArrowBehaviourColorsLookup();

    /// The behaviour's colour, else the mechanic's, else in colour mode the palette's (unless `forceDefault`),
    /// else the default one.
    Color GetColor(ArrowState arrowState, ArrowMechanicType type, ArrowBehaviour behaviourType,
                   ArrowColorType arrowColorType, Getter getter, bool forceDefault) const;

    RECORD_FIELDS(_defaultColors, _arrowColorsByMechanic, _arrowColorsByBehaviour, _arrowColorPaletteSo);

private:
    ArrowColors _defaultColors;
    std::vector<ArrowColors> _arrowColorsByMechanic;
    std::vector<ArrowColors> _arrowColorsByBehaviour;
    ArrowColorPaletteSO _arrowColorPaletteSo;
    std::map<ArrowMechanicType, ArrowColors> _arrowColorsLookupByMechanic;
    std::map<ArrowBehaviour, ArrowColors> _arrowColorsLookupByBehaviour;
};

} // namespace puzzle
