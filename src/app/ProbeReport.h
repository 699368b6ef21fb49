#pragma once

namespace app {

/// With the probe on, marks the first frame that takes a tap; with `QUIVARN_PROBE=taps`, also reports what can
/// be tapped and where, whenever that changes, so that a test can play through a real window.
void StartProbeReport();

} // namespace app
