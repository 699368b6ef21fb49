#pragma once

#include <string>

namespace app {

/// With the probe on, marks the first frame that takes a tap; with `QUIVARN_PROBE=taps`, also reports what can
/// be tapped and where, whenever that changes, so that a test can play through a real window.
void StartProbeReport();

/// What can be tapped and where, as `QUIVARN_PROBE=taps` reports it: the buttons, then the board's free arrows once
/// it takes a tap.
std::string DescribeTaps();

} // namespace app
