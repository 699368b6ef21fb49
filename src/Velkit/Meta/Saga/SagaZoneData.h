#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// A gate, which stands after the level numbered `Level`.
struct SagaGatesData {
    int Level = 0;
    int Stars = 0;

    RECORD_FIELDS(Level, Stars);
};

/// The levels between two gates, numbered as the player sees them.
struct SagaZoneData {
    int StartLevel = 0;
    int EndLevel = 0;
    int StarsRequired = 0;
    int TotalLevels = 0;
};

} // namespace velkit
