/*
 * Eases turns of the wheel into a two-finger pinch. Turn adds to a pending change of spread, and
 * each Step pays out part of it as touches, ending them once nothing is pending. The first Step
 * only reports the fingers as begun, so movement starts a frame later.
 */
#include "engine/input/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int FirstFingerId = -2;
/// Far apart, so that a long run of the wheel never makes the fingers cross.
constexpr float StartSpread = 8192;
constexpr float SharePerFrame = 0.4f;
constexpr float SmallestChange = 2;

} // namespace

void WheelPinch::Turn(float steps, Vec2 centre) {
    if (_stage == Stage::Idle) {
        _stage = Stage::Starting;
        _spread = StartSpread;
    }
    _centre = centre;
    // Closing is limited to the present spread: at 8192, no more than -8192 can be pending, so the
    // fingers may meet but not swap sides.
    _pendingSpread = std::max(_pendingSpread + steps * PixelsPerStep, -_spread);
}

void WheelPinch::Finish() {
    _pendingSpread = 0;
}

void WheelPinch::Step(std::vector<Touch>& touches) {
    if (_stage == Stage::Idle) {
        return;
    }
    if (_stage == Stage::Starting) {
        _stage = Stage::Pinching;
        AddFingers(touches, TouchPhase::Began, 0);
        return;
    }
    if (_pendingSpread == 0) {
        _stage = Stage::Idle;
        AddFingers(touches, TouchPhase::Ended, 0);
        return;
    }
    // One step of 60 is paid out as 24, 14.4, 8.64 and so on. A rest below 2 goes whole, which
    // leaves exactly zero and lets the next call end the pinch.
    const bool isLast = std::abs(_pendingSpread) < SmallestChange;
    const float change = isLast ? _pendingSpread : _pendingSpread * SharePerFrame;
    _pendingSpread -= change;
    _spread += change;
    AddFingers(touches, TouchPhase::Moved, change);
}

void WheelPinch::AddFingers(std::vector<Touch>& touches, TouchPhase phase, float spreadChange) const {
    int fingerId = FirstFingerId;
    for (const float side : {-0.5f, 0.5f}) {
        touches.push_back({.FingerId = fingerId--,
                           .Phase = phase,
                           .Position = _centre + Vec2(side * _spread, 0),
                           .Delta = Vec2(side * spreadChange, 0),
                           .FromWheel = true});
    }
}

} // namespace engine
