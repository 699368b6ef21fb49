/*
 * Reads a property's start value, lets the subclass plan from it, and writes back the value for
 * each progress.
 */
#include "engine/tween/PropertyTrack.h"

#include <algorithm>

namespace engine::tween {

PropertyTrack::PropertyTrack(Property property, float seconds)
    : Track(*property.Target), _property(std::make_shared<Property>(std::move(property))),
      _seconds(std::max(seconds, 0.0f)) {}

void PropertyTrack::SetFrom(const Value& start) {
    // A local owner, since the setter may run code that releases this track and resets
    // `_property`.
    const auto property = _property;
    _from = start.Over(property->Get());
    property->Set(*_from);
}

void PropertyTrack::Begin() {
    Plan(_from ? *_from : _property->Get());
}

void PropertyTrack::Show(double progress, int loop, Calls) {
    Value value = At(progress);
    if (Options.Looping == LoopType::Incremental) {
        // Shifts each loop by a whole cycle: from 2 to 5, loop 2 adds 6.
        value = value.Plus(At(1).Plus(At(0), -1), loop);
    }
    if (const auto property = _property) {
        property->Set(value);
    }
}

} // namespace engine::tween
