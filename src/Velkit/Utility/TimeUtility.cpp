/*
 * Reads the UTC clock, measures spans from it and words them for display. The epoch overloads
 * convert to DateTime and then share one calculation. The text functions join unit groups that
 * each end in a space, and trim the last one.
 */
#include "Velkit/Utility/TimeUtility.h"

#include "engine/core/Format.h"

#include <limits>

namespace velkit::TimeUtility {
namespace {

std::string Group(int count, char unit) {
    return Format("{0}<size=80%>{1}</size> ", count, unit);
}

std::string GroupIfAny(int count, char unit) {
    // Zero and negative counts are both dropped, so a negative span loses these parts.
    return count > 0 ? Group(count, unit) : "";
}

std::string Worded(int count, std::string_view unit) {
    // A count of 1 gives "1 day " and 2 gives "2 days ".
    return count > 0 ? Format("{0} {1}{2} ", count, unit, count == 1 ? "" : "s") : "";
}

} // namespace

DateTime TimeUtcNow() {
    return WallClock::UtcNow();
}

std::int64_t CurrentEpochTime() {
    return ToEpoch(TimeUtcNow());
}

std::int64_t SecondsUntil(std::int64_t endTime) {
    // Far enough for any calendar, near enough that taking the present off cannot overflow.
    constexpr std::int64_t Farthest = std::numeric_limits<std::int64_t>::max() / 2;
    // The limit is half the 64-bit range, so subtracting the present stays in range even for the
    // largest or smallest moment.
    return std::clamp(endTime, -Farthest, Farthest) - CurrentEpochTime();
}

std::int64_t ToEpoch(DateTime dateTime) {
    return dateTime.EpochMilliseconds() / 1000;
}

DateTime EpochToDateTime(std::int64_t epochTime) {
    return DateTime::FromEpochSeconds(epochTime);
}

TimeSpan ToTimeSpan(std::int64_t epochTime) {
    // Here the number is a length in seconds, whereas EpochToTimeSpan reads it as a moment to
    // count down to.
    return TimeSpan::FromSeconds(static_cast<double>(epochTime));
}

TimeSpan EpochToTimeSpan(std::int64_t epochTime) {
    return RemainingTime(epochTime);
}

TimeSpan EpochToPassedTimeSpan(std::int64_t epochTime) {
    // The arguments are the other way round from RemainingTime, so the span is positive once the
    // moment has passed.
    return TimeSpan::Between(EpochToDateTime(epochTime), TimeUtcNow());
}

TimeSpan RemainingTime(DateTime endTime) {
    return TimeSpan::Between(TimeUtcNow(), endTime);
}

TimeSpan RemainingTime(std::int64_t endTime) {
    return RemainingTime(EpochToDateTime(endTime));
}

bool IsTimeLeft(DateTime endTime) {
    // The comparison is strict, so the end moment itself counts as no time left.
    return RemainingTime(endTime) > TimeSpan();
}

bool IsTimeLeft(std::int64_t endTime) {
    return IsTimeLeft(EpochToDateTime(endTime));
}

std::string ToString(TimeSpan timeSpan) {
    // Seconds are written even at zero, so an empty span still gives a text.
    return std::string(Trim(GroupIfAny(timeSpan.Days(), 'D') + GroupIfAny(timeSpan.Hours(), 'H') +
                            GroupIfAny(timeSpan.Minutes(), 'M') + Group(timeSpan.Seconds(), 'S')));
}

std::string ToString(DateTime time) {
    return ToString(RemainingTime(time));
}

std::string ToShortString(TimeSpan timeSpan) {
    std::string text = GroupIfAny(timeSpan.Days(), 'D') + GroupIfAny(timeSpan.Hours(), 'H');
    // Minutes appear only below a day and seconds only below an hour: 2 days 3 hours 10 minutes
    // gives 2D 3H, and 5 hours 10 minutes 20 seconds gives 5H 10M.
    if (timeSpan.TotalDays() < 1) {
        text += GroupIfAny(timeSpan.Minutes(), 'M');
    }
    if (timeSpan.TotalHours() < 1) {
        text += Group(timeSpan.Seconds(), 'S');
    }
    return std::string(Trim(text));
}

std::string ToMinimalString(TimeSpan timeSpan, std::string_view appendString) {
    if (timeSpan.TotalDays() >= 1) {
        return Format("{0:###} {1}{2}", timeSpan.TotalDays(), timeSpan.Days() > 1 ? "days" : "day", appendString);
    }
    if (timeSpan.TotalHours() >= 1) {
        return Format("{0:###} hrs{1}", timeSpan.TotalHours(), appendString);
    }
    if (timeSpan.TotalMinutes() >= 1) {
        return Format("{0:###} min{1}", timeSpan.TotalMinutes(), appendString);
    }
    // Spans under a minute, negative ones included, end up here, and the appended string is left
    // out.
    return "now";
}

std::string ToStandardFormat(TimeSpan timeSpan) {
    // 90003 seconds gives "1 day 1 hr 3 secs". No part is forced, so a span under one second, or a
    // negative one, gives an empty text.
    return std::string(Trim(Worded(timeSpan.Days(), "day") + Worded(timeSpan.Hours(), "hr") +
                            Worded(timeSpan.Minutes(), "min") + Worded(timeSpan.Seconds(), "sec")));
}

} // namespace velkit::TimeUtility
