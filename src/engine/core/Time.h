#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>

namespace engine {

/// Frame time, in seconds. It stands still while the application is in the background.
namespace Time {

float Delta();
float UnscaledDelta();
/// Since the application started.
double Now();
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

} // namespace Time

/// The device's calendar clock, or the simulated one that stands in for it.
namespace WallClock {

DateTime UtcNow();
DateTime LocalNow();
/// Local time minus UTC.
int UtcOffsetSeconds();
/// Sets the clock as the player could in the device's settings. It runs on from there.
void SetUtcNow(DateTime now);

} // namespace WallClock
} // namespace engine
