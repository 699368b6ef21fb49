/*
 * Keeps a moment as one signed count of milliseconds from the start of 1970 and works out the
 * calendar fields from it on demand. The constructor and `Parse` refuse fields that name no real
 * time, while the epoch factories clamp instead. Arithmetic ends in `FromEpochMilliseconds`, which
 * is what makes it saturate. No zone is stored: an offset in parsed text is folded into the count.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/core.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

// The first second of year 1 and the last of year 9999.
constexpr std::int64_t EarliestSecond = -62'135'596'800;
constexpr std::int64_t LatestSecond = 253'402'300'799;

// Floors rather than truncates, so a moment before 1970 falls on its own day: -1 ms is in day -1,
// not day 0.
chrono::sys_days DayOf(std::int64_t milliseconds) {
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    // The month is checked before `DaysInMonth` is asked about it. A -1 from `Digits` fails here
    // too, so `Parse` needs no check of its own for each field.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

/// The number in `text` at a fixed place, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    // The length check comes first because `substr` throws when it starts past the end.
    return at + count <= text.size() ? ParseNumber<int>(text.substr(at, count)).value_or(-1) : -1;
}

/// Seconds to add for what follows the time of day: a fraction, then "Z" or "+hh:mm".
std::optional<double> ParseTail(std::string_view tail) {
    double seconds = 0;
    if (tail.starts_with('.')) {
        // The search starts after the dot but the piece keeps it, so ".25Z" yields ".25" and
        // leaves "Z".
        const auto fraction = tail.substr(0, tail.find_first_not_of("0123456789", 1));
        seconds = ParseNumber<double>(fraction).value_or(0);
        tail.remove_prefix(fraction.size());
    }
    if (tail.empty() || tail == "Z") {
        return seconds;
    }
    const int hours = Digits(tail, 1, 2);
    const int minutes = Digits(tail, 4, 2);
    if (tail.size() != 6 || (tail[0] != '+' && tail[0] != '-') || hours < 0 || minutes < 0) {
        return std::nullopt;
    }
    // A zone ahead of UTC has its offset taken away: "+02:00" adds -60 * 120 = -7200 seconds, so
    // 12:30 becomes 10:30.
    return seconds + (tail[0] == '+' ? -60 : 60) * (hours * 60 + minutes);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw ArgumentError(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const std::int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    // `days` is 64-bit, which carries the whole product in 64 bits. One hour into 1970-01-02 is 25
    // hours, or 90,000,000 ms.
    _milliseconds = (((days * 24 + hour) * 60 + minute) * 60 + second) * 1000;
}

DateTime DateTime::FromEpochSeconds(std::int64_t seconds) {
    // Clamps before multiplying, so that extreme seconds cannot overflow.
    return FromEpochMilliseconds(std::clamp(seconds, EarliestSecond, LatestSecond) * 1000);
}

DateTime DateTime::FromEpochMilliseconds(std::int64_t milliseconds) {
    DateTime time;
    // The extra 999 lets the final second keep its milliseconds.
    time._milliseconds = std::clamp(milliseconds, EarliestSecond * 1000, LatestSecond * 1000 + 999);
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    const bool hasTime = text.size() > 10;
    // Text is either a bare date of 10 characters or has at least the 19 of a full date and time;
    // lengths between are refused. Checking this first keeps the indexing in range.
    if (text.size() < (hasTime ? 19 : 10) || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = hasTime ? Digits(text, 11, 2) : 0;
    const int minute = hasTime ? Digits(text, 14, 2) : 0;
    const int second = hasTime ? Digits(text, 17, 2) : 0;
    const auto tail = ParseTail(text.substr(hasTime ? 19 : 10));
    if (!tail || !Exists(year, month, day, hour, minute, second)) {
        return std::nullopt;
    }
    // The offset is applied only after the written fields have passed as a real time, and may move
    // the result to another day.
    return DateTime(year, month, day, hour, minute, second).AddSeconds(*tail);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

std::int64_t DateTime::EpochSeconds() const {
    // Taking off the milliseconds first makes the division exact, so it rounds to the earlier
    // second: -1 ms has `Millisecond()` 999 and gives -1, where plain division would give 0.
    return (_milliseconds - Millisecond()) / 1000;
}
int DateTime::Year() const {
    return int(chrono::year_month_day(DayOf(_milliseconds)).year());
}
int DateTime::Month() const {
    return int(unsigned(chrono::year_month_day(DayOf(_milliseconds)).month()));
}
int DateTime::Day() const {
    return int(unsigned(chrono::year_month_day(DayOf(_milliseconds)).day()));
}
int DateTime::Hour() const {
    return int(MillisecondOfDay() / 3'600'000);
}
int DateTime::Minute() const {
    return int(MillisecondOfDay() / 60'000 % 60);
}
int DateTime::Second() const {
    return int(MillisecondOfDay() / 1000 % 60);
}
int DateTime::Millisecond() const {
    return int(MillisecondOfDay() % 1000);
}

DateTime DateTime::Date() const {
    return FromEpochSeconds(DayOf(_milliseconds).time_since_epoch().count() * std::int64_t{86400});
}

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN counts as no change. The bound of 1e12 seconds is wider than the whole calendar, so it
    // alters no result, yet keeps `llround` and the sum within 64 bits.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -1e12, 1e12);
    return FromEpochMilliseconds(_milliseconds + std::llround(bounded * 1000));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, with 12 as January of year 1. January 2026 is 24312; one month
    // on, 24313 splits into year 2026 and month 2, and day 31 becomes 28.
    const auto index = std::clamp<std::int64_t>(std::int64_t{months} + Year() * 12 + Month() - 1, 12, 9999 * 12 + 11);
    const int year = int(index / 12);
    const int month = int(index % 12) + 1;
    const DateTime date(year, month, std::min(Day(), DaysInMonth(year, month)));
    return FromEpochMilliseconds(date._milliseconds + MillisecondOfDay());
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_milliseconds - earlier._milliseconds) / 1000;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Takes the longest run of one repeated character. For a number its length is the least
        // width, so "MM" prints March as 03.
        const auto run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const auto field = std::string_view("yMdHms").find(run[0]);
        if (field != std::string_view::npos) {
            const int values[] = {Year(), Month(), Day(), Hour(), Minute(), Second()};
            text += fmt::format("{:0{}}", values[field], run.size());
        } else if (run[0] == 'f') {
            // Pads to nine digits and cuts to the run: 5 ms under "fffffff" is "0050000".
            text += fmt::format("{:03}000000", Millisecond()).substr(0, run.size());
        } else {
            text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

} // namespace engine
