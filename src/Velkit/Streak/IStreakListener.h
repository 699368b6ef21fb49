#pragma once

namespace velkit {

/// Hears that the carrier shown at a level's start has zapped its arrows.
class IStreakListener {
public:
    virtual ~IStreakListener() = default;
    virtual void CarrierWorkDone() = 0;
};

} // namespace velkit
