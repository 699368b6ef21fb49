#pragma once

#include "Velkit/Utility/TimeSpan.h"

/// The device's UTC clock as epoch seconds, spans measured against it, and texts for remaining times.
namespace velkit::TimeUtility {

DateTime TimeUtcNow();
std::int64_t CurrentEpochTime();
/// Truncated towards zero.
std::int64_t ToEpoch(DateTime dateTime);
DateTime EpochToDateTime(std::int64_t epochTime);
TimeSpan ToTimeSpan(std::int64_t epochTime);

/// The time left until that moment; negative once it has passed.
TimeSpan EpochToTimeSpan(std::int64_t epochTime);
TimeSpan EpochToPassedTimeSpan(std::int64_t epochTime);
TimeSpan RemainingTime(DateTime endTime);
TimeSpan RemainingTime(std::int64_t endTime);
bool IsTimeLeft(DateTime endTime);
/// Whole seconds from now until that moment; negative once it has passed. Any 64-bit moment is safe.
std::int64_t SecondsUntil(std::int64_t endTime);
bool IsTimeLeft(std::int64_t endTime);

/// "1D 5M 3S", with the letters in size tags.
std::string ToString(TimeSpan timeSpan);
/// The time left until `time`.
std::string ToString(DateTime time);
/// As `ToString`, but only the two largest units.
std::string ToShortString(TimeSpan timeSpan);
/// "3 days", "5 hrs" or "12 min" followed by `appendString`; or "now".
std::string ToMinimalString(TimeSpan timeSpan, std::string_view appendString = {});
/// "1 day 2 hrs 3 secs".
std::string ToStandardFormat(TimeSpan timeSpan);

} // namespace velkit::TimeUtility
