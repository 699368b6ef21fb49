/*
 * Reads game time from the engine's current frame, and calendar time from the system clock or a
 * simulated start. Setting the calendar leaves the system clock alone: it stores a difference in
 * seconds, kept per application, which UtcNow adds to the unadjusted time.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

float Time::Delta() {
    return Engine::Current().Frame().Delta;
}
float Time::UnscaledDelta() {
    return Engine::Current().Frame().UnscaledDelta;
}
double Time::Now() {
    return Engine::Current().Frame().Now;
}
double Time::UnscaledNow() {
    return Engine::Current().Frame().UnscaledNow;
}
std::int64_t Time::FrameCount() {
    return Engine::Current().Frame().Count;
}
float Time::Scale() {
    return Engine::Current().Frame().Scale;
}
void Time::SetScale(float scale) {
    // A negative scale becomes zero, so scaled time can stop but not run backwards.
    Engine::Current().Frame().Scale = std::max(scale, 0.0f);
}

namespace {

struct ClockAdjustment {
    double Seconds = 0;
};

DateTime UnadjustedUtcNow() {
    if (const auto& start = Engine::Current().Options().SimulatedUtcStart) {
        // Simulated time moves with the frames, so it stands still within one.
        return start->AddSeconds(Time::UnscaledNow());
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromEpochMilliseconds(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace

DateTime WallClock::UtcNow() {
    return UnadjustedUtcNow().AddSeconds(AppLocal<ClockAdjustment>().Seconds);
}

DateTime WallClock::LocalNow() {
    return UtcNow().AddSeconds(UtcOffsetSeconds());
}

int WallClock::UtcOffsetSeconds() {
    const EngineOptions& options = Engine::Current().Options();
    if (options.SimulatedUtcStart) {
        return options.SimulatedUtcOffsetSeconds;
    }
    // Looked up for the adjusted time, so a clock set into another season gets that season's
    // offset.
    const std::time_t now = UtcNow().EpochSeconds();
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::SetUtcNow(DateTime now) {
    // Measured from the unadjusted clock, so a new setting replaces the last. At 12:00, setting
    // 15:00 stores 10800, and setting 13:00 right after stores 3600.
    AppLocal<ClockAdjustment>().Seconds = now.SecondsSince(UnadjustedUtcNow());
}

} // namespace engine
