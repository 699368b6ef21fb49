/*
 * Reads a saved counter and checks its range, leaving the bad value in storage as it was.
 */
#include "Velkit/Level/LevelCounter.h"

namespace velkit {

int ReadLevelCounter(const DBInt& counter) {
    const int value = counter.GetValue();
    if (!IsLevelInRange(value)) {
        Log::Warning("The saved {} is out of range: {}", counter.GetKey(), value);
        return 0;
    }
    return value;
}

} // namespace velkit
