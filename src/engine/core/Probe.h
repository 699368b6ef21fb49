#pragma once

#include <fmt/core.h>
#include <string_view>

namespace engine {

/// Time stamps for the speed bench and the window test. When `QUIVARN_PROBE` is set, each mark is a line on
/// standard error, "probe SECONDS FRAME WHAT", SECONDS on the steady clock (which other processes can read too).
/// `QUIVARN_PROBE=taps` also reports what can be tapped. Unset, a mark costs one test.
namespace Probe {

enum class Detail { Off, Timing, Taps };

/// Read once: the environment does not change while the game runs.
Detail Level();
inline bool IsOn() {
    return Level() != Detail::Off;
}

void Write(std::string_view what);

template <class... Values> void Mark(fmt::format_string<Values...> format, Values&&... values) {
    if (IsOn()) {
        Write(fmt::vformat(format, fmt::make_format_args(values...)));
    }
}

/// The CPU time this thread has used, in seconds.
double ThreadCpuSeconds();
/// The probe's own reports count against no frame: they add their time here, and the window takes it off.
void AddOwnCpuSeconds(double seconds);
double TakeOwnCpuSeconds();

} // namespace Probe
} // namespace engine
