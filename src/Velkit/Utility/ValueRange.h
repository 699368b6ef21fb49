/*
 * Holds a pair of limits and draws between them with `Rng()`. From 1 to 4 the int range yields 1,
 * 2 or 3.
 */
#pragma once

#include "Velkit/Kit.h"

namespace velkit {

struct ValueRange {
    float MinValue = 0;
    float MaxValue = 0;

    /// Both ends included.
    float GetRandomValue() const { return Rng().Range(MinValue, MaxValue); }

    RECORD_FIELDS(MinValue, MaxValue);
};

struct ValueRangeInt {
    int MinValue = 0;
    int MaxValue = 0;

    /// The maximum excluded.
    int GetRandomValue() const { return Rng().Range(MinValue, MaxValue); }

    RECORD_FIELDS(MinValue, MaxValue);
};

} // namespace velkit
