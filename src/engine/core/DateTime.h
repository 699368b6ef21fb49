#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment on the calendar, to the millisecond, in whichever zone it was read in.
/// It stays within the years 1 to 9999: arithmetic saturates there.
class DateTime {
public:
    /// The start of 1970.
    DateTime() = default;
    /// Throws `ArgumentError` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromEpochSeconds(std::int64_t seconds);
    static DateTime FromEpochMilliseconds(std::int64_t milliseconds);
    /// Reads "2026-03-01", "2026-03-01T12:30:00" and the like; a fraction and "Z" or an offset may follow.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    std::int64_t EpochSeconds() const;
    std::int64_t EpochMilliseconds() const { return _milliseconds; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// Midnight at the start of this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    /// Keeps the day of the month, or takes the month's last when it is shorter.
    DateTime AddMonths(int months) const;
    double SecondsSince(DateTime earlier) const;

    /// Fills in yyyy, MM, dd, HH, mm, ss and runs of f; other characters stand as they are.
    std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss") const;
    /// A UTC time in round-trip form: "2026-03-01T12:30:00.0000000Z".
    std::string ToRoundTripUtc() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ"); }

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t MillisecondOfDay() const { return _milliseconds - Date()._milliseconds; }

    std::int64_t _milliseconds = 0;
};

} // namespace engine
