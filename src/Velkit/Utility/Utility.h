#pragma once

#include "Velkit/Kit.h"
#include "Velkit/Localization/TextData.h"
#include "engine/core/OrderedMap.h"

namespace velkit {

enum class BoosterType;
enum class PowerupTypes;
enum class RewardType;

/// Small services for the whole game. Collections.h and Geometry.h add to it.
namespace Utility {

// Countdown texts, from seconds.

/// "62:05"
std::string ConvertToTimeFormat(int value);
/// "01:02:05"
std::string ConvertToHoursFormat(int value);
/// "01h 02m"
std::string ConvertToHoursAndMinutesFormat(int value);
/// "02m 05s"
std::string ConvertToMinutesAndSecondsFormat(int value);
/// "1d 1h"
std::string ConvertToDaysFormat(std::int64_t value);
/// "05s"
std::string ConvertToSecondsFormat(int value);
/// Every countdown the game shows: whichever of the last four suits the length, days from 25 hours on, in the
/// player's language ("1T 1h" in German); their English form stands in where no table has the text. A time
/// that has run out reads zero.
TextData GetTimeInDaysFormat(std::int64_t value);
DateTime FromUnixTime(std::int64_t unixTime);

// Conversions. Numbers have a decimal point; "" and "-" are 0, and other non-numbers throw `FormatError`.

/// "a=1;b=2". Nothing is escaped.
std::string DictionaryToString(const OrderedMap<std::string, std::string>& data);
/// Pieces that are not one key and one value are dropped; a repeated key throws.
OrderedMap<std::string, std::string> StringToDictionary(std::string_view data);
double ToDouble(std::string_view val);
float ToFloat(std::string_view val);
/// Drops the decimals.
int ToInt(std::string_view val);
/// Reads "1:2:3" or "(1:2:3)".
Vec3 ToVector3(std::string_view sVector);
/// "1.2.3" gives "123".
std::string TrimBundleVersionString(std::string_view str);
/// The reward of the same name.
RewardType ToRewardType(BoosterType booster);
RewardType ToRewardType(PowerupTypes booster);

// The device.

void Initialize();
bool IsIphoneX();
bool IsOldIphone();
/// Height over width.
float DeviceAspectRatio();
bool IsInternetAvailable();
void CopyToClipboard(const std::string& str);
/// Does nothing: the game keeps no folders of its own making.
void RecreateDirectory(std::string_view path);

template <class T> bool IsCompletedSuccessfully(const Future<T>& task) {
    return task.Succeeded();
}

/// From `min` to `max` - 1, by a generator seeded from the clock. Throws when nothing is left to draw.
int GetRandomValueExceptArray(int min, int max, const std::vector<int>& numbersToExclude);

} // namespace Utility
} // namespace velkit
