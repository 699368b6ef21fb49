#pragma once

#include "Velkit/Kit.h"

namespace velkit {

/// A signed duration, to the millisecond. The parts of a negative span are negative.
class TimeSpan {
public:
    TimeSpan() = default;

    /// Saturates at about thirty thousand years.
    static TimeSpan FromSeconds(double seconds);
    /// Negative when `to` is the earlier.
    static TimeSpan Between(DateTime from, DateTime to);

    int Days() const { return static_cast<int>(_milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(_milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(_milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(_milliseconds / 1000 % 60); }

    double TotalDays() const { return TotalSeconds() / 86400; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalSeconds() const { return static_cast<double>(_milliseconds) / 1000; }

    auto operator<=>(const TimeSpan&) const = default;

private:
    explicit TimeSpan(std::int64_t milliseconds) : _milliseconds(milliseconds) {}

    std::int64_t _milliseconds = 0;
};

} // namespace velkit
