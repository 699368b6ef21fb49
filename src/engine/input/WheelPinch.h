#pragma once

#include "engine/input/Touch.h"

#include <vector>

namespace engine {

/// Plays turns of the mouse wheel as two fingers that spread or close around the pointer, so that
/// code written for a touch screen zooms on a desktop too.
class WheelPinch {
public:
    /// How far one step of the wheel spreads the fingers.
    static constexpr float PixelsPerStep = 60;

    void Turn(float steps, Vec2 centre);
    /// Lifts the fingers on the next frame, dropping what is left of the turn.
    void Finish();
    bool IsActive() const { return _stage != Stage::Idle; }

    /// Advances by one frame and appends the fingers, if any are down.
    void Step(std::vector<Touch>& touches);

private:
    enum class Stage { Idle, Starting, Pinching };

    void AddFingers(std::vector<Touch>& touches, TouchPhase phase, float spreadChange) const;

    Stage _stage = Stage::Idle;
    Vec2 _centre{0, 0};
    float _spread = 0;
    float _pendingSpread = 0;
};

} // namespace engine
