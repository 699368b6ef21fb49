#pragma once

namespace velkit {

/// Told by the ClockSystem once a second, or once a frame. Time in the background is not made up,
/// so listeners read the time and never count ticks.
class IClock {
public:
    virtual ~IClock() = default;
    virtual void Tick() = 0;
};

} // namespace velkit
