/*
 * Formats seconds as countdown texts, converts between text and numbers, dictionaries or rewards,
 * and answers questions about the device. The ConvertTo formats each show a fixed set of units,
 * and `GetTimeInDaysFormat` picks among four of them by length. The numeric conversions share
 * `IsBlank` and `Parse`, so blank text and bad numbers get the same treatment in each. The screen
 * facts lie in one `AppLocal` record, which `Initialize` has to fill before `IsIphoneX` and
 * `IsOldIphone` are asked.
 */
#include "Velkit/Utility/Utility.h"

#include "Velkit/Booster/BoosterType.h"
#include "Velkit/Powerups/PowerupTypes.h"
#include "Velkit/Rewards/RewardType.h"
#include "Velkit/Utility/Collections.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"

namespace velkit::Utility {
namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

struct ScreenFacts {
    bool IsIphoneX = false;
    bool IsOldIphone = false;
};

bool IsBlank(std::string_view text) {
    // Only a lone "-" is blank; "-5" goes on to be parsed as a number.
    return text.empty() || text == "-";
}

template <class Number> Number Parse(std::string_view text) {
    const auto number = ParseNumber<Number>(text);
    if (!number) {
        throw FormatError(fmt::format("\"{}\" is not a number", text));
    }
    return *number;
}

/// A countdown's text in the player's language, which reads as `english` where no table has it.
TextData Countdown(Key key, std::string english, FormatArgs args) {
    TextData countdown;
    countdown.SetData(key, std::move(english), std::move(args));
    return countdown;
}

RewardType RewardNamed(const std::string& name) {
    // The link between the enums is the spelling of their names, so renaming a booster or powerup
    // means renaming its reward too.
    return FirstWithForLoop(EnumValues<RewardType>(), [&](RewardType type) { return NameOf(type) == name; });
}

} // namespace

std::string ConvertToTimeFormat(int value) {
    return Format("{0:00}:{1:00}", value / Minute, value % Minute);
}

std::string ConvertToHoursFormat(int value) {
    // Division and remainder run left to right: 3725 / 60 is 62, and 62 % 60 leaves the 2 minutes
    // past the hour.
    return Format("{0:00}:{1:00}:{2:00}", value / Hour, value / Minute % 60, value % Minute);
}

std::string ConvertToHoursAndMinutesFormat(int value) {
    return Format("{0:00}h {1:00}m", value / Hour, value / Minute % 60);
}

std::string ConvertToMinutesAndSecondsFormat(int value) {
    // Whole hours drop out, so 125 and 3725 both give "02m 05s"; `GetTimeInDaysFormat` comes here
    // only below an hour.
    return Format("{0:00}m {1:00}s", value / Minute % 60, value % Minute);
}

std::string ConvertToDaysFormat(std::int64_t value) {
    return Format("{0}d {1}h", value / Day, value / Hour % 24);
}

std::string ConvertToSecondsFormat(int value) {
    return Format("{0:00}s", value % Minute);
}

TextData GetTimeInDaysFormat(std::int64_t value) {
    // Clamping before the divisions keeps minus signs out of the units: -5 ends as "00s".
    value = std::max<std::int64_t>(value, 0);
    // Days start at 25 hours, so their hour part is not 0 on the first day: 86400 still reads "24h
    // 00m", 89999 "24h 59m" and 90000 "1d 1h".
    if (value >= Day + Hour) {
        return Countdown(Key::Common_TimeDaysHours, ConvertToDaysFormat(value), {value / Day, value / Hour % 24});
    }
    // Below a day and an hour the value fits the formats of an int.
    const int seconds = int(value);
    if (value >= Hour) {
        return Countdown(Key::Common_TimeHoursMinutes, ConvertToHoursAndMinutesFormat(seconds),
                         {value / Hour, value / Minute % 60});
    }
    if (value >= Minute) {
        return Countdown(Key::Common_TimeMinutesSeconds, ConvertToMinutesAndSecondsFormat(seconds),
                         {value / Minute, value % Minute});
    }
    return Countdown(Key::Common_TimeSeconds, ConvertToSecondsFormat(seconds), {value});
}

DateTime FromUnixTime(std::int64_t unixTime) {
    return DateTime::FromEpochSeconds(unixTime);
}

std::string DictionaryToString(const OrderedMap<std::string, std::string>& data) {
    std::string text;
    for (const auto& [key, value] : data) {
        // Even an entry with an empty key and value adds "=", so the text is empty only before the
        // first entry, which alone goes without a separator.
        text += fmt::format("{}{}={}", text.empty() ? "" : ";", key, value);
    }
    return text;
}

OrderedMap<std::string, std::string> StringToDictionary(std::string_view data) {
    OrderedMap<std::string, std::string> entries;
    for (const std::string_view piece : Split(data, ';')) {
        const auto parts = Split(piece, '=');
        // The size is tested first, so a dropped piece never counts as a repeat: "a=1;a;a=2=3"
        // gives just a=1, while "a=1;a=2" throws.
        if (parts.size() == 2 && !entries.TryAdd(std::string(parts[0]), std::string(parts[1]))) {
            throw ArgumentError(fmt::format("The key \"{}\" occurs twice", parts[0]));
        }
    }
    return entries;
}

double ToDouble(std::string_view val) {
    return IsBlank(val) ? 0 : Parse<double>(val);
}

float ToFloat(std::string_view val) {
    return IsBlank(val) ? 0 : Parse<float>(val);
}

int ToInt(std::string_view val) {
    // Cutting at the point truncates toward zero: "12.9" gives 12 and "-12.9" gives -12. Without a
    // point, `find` returns `npos` and the whole text is kept.
    return IsBlank(val) ? 0 : Parse<int>(val.substr(0, val.find('.')));
}

Vec3 ToVector3(std::string_view sVector) {
    if (IsBlank(sVector)) {
        return Vec3(0);
    }
    if (sVector.starts_with('(') && sVector.ends_with(')')) {
        sVector = sVector.substr(1, sVector.size() - 2);
    }
    const auto parts = Split(sVector, ':');
    // Components go straight to `Parse`, without the blank rule that covers the text as a whole.
    // Parts after the third are ignored.
    return {Parse<float>(parts.at(0)), Parse<float>(parts.at(1)), Parse<float>(parts.at(2))};
}

std::string TrimBundleVersionString(std::string_view str) {
    return ReplaceAll(Trim(str), ".", "");
}

RewardType ToRewardType(BoosterType booster) {
    return RewardNamed(NameOf(booster));
}

RewardType ToRewardType(PowerupTypes booster) {
    return RewardNamed(NameOf(booster));
}

void Initialize() {
    // The size must match exactly, width first, and is compared just once; a later change of
    // screen size does not alter the answer.
    AppLocal<ScreenFacts>() = {.IsIphoneX = Engine::Current().ScreenSize() == Vec2Int(1125, 2436), .IsOldIphone = true};
}

bool IsIphoneX() {
    return AppLocal<ScreenFacts>().IsIphoneX;
}

bool IsOldIphone() {
    return AppLocal<ScreenFacts>().IsOldIphone;
}

float DeviceAspectRatio() {
    const Vec2 screen = Engine::Current().ScreenSize();
    // The floor of 1 avoids a division by zero when the width is 0. A screen of 1125 by 2436 gives
    // about 2.17.
    return screen.y / std::max(screen.x, 1.0f);
}

bool IsInternetAvailable() {
    return Device::Get().IsNetworkReachable();
}

void CopyToClipboard(const std::string& str) {
    Device::Get().SetClipboard(str);
}

void RecreateDirectory(std::string_view) {}

int GetRandomValueExceptArray(int min, int max, const std::vector<int>& numbersToExclude) {
    // Listing the allowed numbers first means a single draw is enough, however many are excluded:
    // 1 to 5 without 2 leaves 1, 3 and 4, and the draw picks an index from 0 to 2.
    std::vector<int> candidates;
    for (int number = min; number < max; ++number) {
        if (std::ranges::find(numbersToExclude, number) == numbersToExclude.end()) {
            candidates.push_back(number);
        }
    }
    Random random(static_cast<std::uint64_t>(WallClock::UtcNow().EpochMilliseconds()));
    return ElementAtWithForLoop(candidates, random.Range(0, static_cast<int>(candidates.size())));
}

} // namespace velkit::Utility
