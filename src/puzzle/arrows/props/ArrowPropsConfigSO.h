#pragma once

#include "engine/tween/Ease.h"
#include "puzzle/Puzzle.h"

namespace puzzle {

NAMED_ENUM(ArrowPropType, Dash, Bomb, Knob);
NAMED_ENUM(ArrowPropPositionMode, Normalized, AbsoluteFromTail, AbsoluteFromHead);

/// Where a kind of prop sits on its body.
struct ArrowPropConfig {
    ArrowPropType PropType = ArrowPropType::Dash;
    ArrowPropPositionMode PositionMode = ArrowPropPositionMode::Normalized;
    /// 0 is the head and 1 the tail.
    float NormalizedPosition = 0;
    float AbsoluteDistance = 0;
    /// Sideways, up, and along the body.
    Vec3 Offset{0};
    bool AlignToArrow = false;
    /// Degrees, when aligned.
    Vec3 RotationOffset{0};
    /// The prop shows once the body is longer than this.
    float VisibleAfterUnits = 0;

    RECORD_FIELDS(PropType, PositionMode, NormalizedPosition, AbsoluteDistance, Offset, AlignToArrow, RotationOffset,
                  VisibleAfterUnits);
};

/// The placement of every kind of prop, and how props pop in and out.
class ArrowPropsConfigSO {
public:
    /// The first entry for the type, or null.
    const ArrowPropConfig* TryToGetConfig(ArrowPropType type) const {
        const auto found = std::find_if(_configs.begin(), _configs.end(),
                                        [&](const ArrowPropConfig& config) { return config.PropType == type; });
        return found == _configs.end() ? nullptr : &*found;
    }

    float PopInDuration = 0.25f;
    Ease PopInEase = Ease::OutBack;
    float PopOutDuration = 0.15f;
    Ease PopOutEase = Ease::InBack;

    // How far inside each edge of the screen, in cells, a bomb must lie to count as visible.
    float rightOffset = 0;
    float leftOffset = 0;
    float topOffset = 0;
    float bottomOffet = 0;

    RECORD_FIELDS(_configs, PopInDuration, PopInEase, PopOutDuration, PopOutEase, rightOffset, leftOffset, topOffset,
                  bottomOffet);

private:
    std::vector<ArrowPropConfig> _configs;
};

} // namespace puzzle
