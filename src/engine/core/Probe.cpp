/*
 * Writes time-stamped marks to standard error and adds up the CPU time that callers report as the
 * probe's own. The environment sets the level at the first call, and it then holds for the whole
 * process.
 */
#include "engine/core/Probe.h"

#include "engine/core/Engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace engine::Probe {
namespace {

Detail ReadLevel() {
    const char* value = std::getenv("QUIVARN_PROBE");
    // An empty value or "0" counts as unset, and text other than "taps", such as "1", gives timing
    // alone.
    if (!value || !*value || std::string_view(value) == "0") {
        return Detail::Off;
    }
    return std::string_view(value) == "taps" ? Detail::Taps : Detail::Timing;
}

/// A measuring aid, not the game's state, so it needs no engine.
double ownCpuSeconds = 0;

} // namespace

Detail Level() {
    static const Detail level = ReadLevel();
    return level;
}

void Write(std::string_view what) {
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // Marks can be made while no engine runs; they carry frame -1.
    const long long frame = Engine::IsRunning() ? Engine::Current().Frame().Count : -1;
    std::fprintf(stderr, "probe %.6f %lld %.*s\n", now, frame, static_cast<int>(what.size()), what.data());
}

double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void AddOwnCpuSeconds(double seconds) {
    ownCpuSeconds += seconds;
}

// Empties the sum as it reads it: after 0.25 and 0.5 are added, one call gives 0.75 and the next
// 0.
double TakeOwnCpuSeconds() {
    return std::exchange(ownCpuSeconds, 0);
}

} // namespace engine::Probe
