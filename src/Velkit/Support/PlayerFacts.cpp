/*
 * Gathers what the help desk is told about a player, reading the other systems at the moment of
 * the call and keeping nothing. IssueFields gives typed fields for the issue, Metadata a flat set
 * of settings, stocks and spending, and RegionCode a code taken from the language. The helpers
 * above them turn dates, flags and categories into the text that is sent. The systems read here
 * must be set up before the first call.
 */
#include "Velkit/Support/PlayerFacts.h"

#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsTracker.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/Haptics/HapticSystem.h"
#include "Velkit/IAP/IAPSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Notifications/NotificationSystem.h"
#include "Velkit/Profile/IProfileSystem.h"
#include "Velkit/Sdk/AttributionInit.h"
#include "Velkit/Sound/SoundSystem.h"
#include "engine/device/Device.h"

namespace velkit::PlayerFacts {
namespace {

// Flags travel as capitalized words, not as JSON booleans.
const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The value is text whatever the type says: a number or a boolean is written out before it comes
// here.
Json Field(const char* type, std::string value) {
    return Json::Members{{"type", type}, {"value", std::move(value)}};
}

// Counts whole days and drops the rest: 180000 seconds over 86400 is 2.08, which gives 2. A date
// that cannot be parsed gives 0, and so does one in the future.
std::string DaysSince(std::string_view date) {
    const auto then = DateTime::Parse(date);
    return std::to_string(then ? std::max(TruncateToInt(WallClock::UtcNow().SecondsSince(*then) / 86400), 0) : 0);
}

/// Counted from the last purchase that was granted: one still waiting may yet fail.
std::string DaysSinceLastPurchase() {
    const auto last = Systems().IAPSystem().Store().RecordBook().GetLastIAPRecord();
    // A word in place of a number, since 0 would read as a purchase made today.
    return last ? DaysSince(last->Time) : "no_purchase";
}

std::string Stock(BoosterType type) {
    return std::to_string(Systems().BoostersSystem().GetCurrentBoosterAmount(type));
}

std::string SpendingCategory() {
    const auto category = Systems().UserJourneySystem().GetUserIAPSpendingCategory();
    // Lowercasing the name alone would give "superwhale", so this category is spelled out with its
    // underscore.
    return category == UserIAPSpendingCategory::SuperWhale ? "super_whale" : ToLower(NameOf(category));
}

} // namespace

// Catches nothing, unlike Metadata: an exception from one of these systems reaches the caller.
Json IssueFields() {
    const UserJourneySystem& journey = Systems().UserJourneySystem();
    return Json::Members{{"game_name", Field("singleline", NameOf(Systems().LevelSystem().GameToLoad()))},
                         {"player_id", Field("singleline", AttributionInit::AdId())},
                         {"player_name", Field("singleline", Systems().IProfileSystem().Username())},
                         {"player_30d", Field("number", fmt::to_string(journey.IAPRevenue()))},
                         {"player_ltv", Field("number", fmt::to_string(journey.UserLTV()))},
                         {"register_time", Field("date", journey.AppInstallDate())},
                         {"is_payer", Field("boolean", TrueOrFalse(journey.IsPayingUser()))}};
}

// The try spans the whole body, so a single failing system costs the complete set and not just its
// own entry. The caller still gets a value to pass on, and the help desk can open without the
// metadata.
Json Metadata() try {
    const UserJourneySystem& journey = Systems().UserJourneySystem();
    // Types are mixed: the revenues and the notification flag are plain JSON values, while
    // toggles, stocks, days and the coin balance are sent as text. Keep an entry's type when
    // changing how it is read.
    return Json::Members{
        {"enableInAppNotification", true},
        {"install_date", journey.AppInstallDate()},
        {"player_iap_ltv", journey.IAPRevenue()},
        {"player_ad_ltv", journey.AdRevenue()},
        {"player_tenure", DaysSince(journey.AppInstallDate())},
        {"settings_haptic_toggle", TrueOrFalse(Systems().HapticSystem().HatpicState())},
        {"settings_notification_toggle", TrueOrFalse(Systems().NotificationSystem().NotificationStatus())},
        {"settings_sound_toggle", TrueOrFalse(Systems().SoundSystem().IsSoundEnabled())},
        {"settings_music_toggle", TrueOrFalse(Systems().SoundSystem().IsMusicEnabled())},
        {"booster_hint_count", Stock(BoosterType::Hint)},
        {"booster_wand_count", Stock(BoosterType::Wand)},
        {"booster_eraser_count", Stock(BoosterType::Eraser)},
        {"booster_grid_scale_count", Stock(BoosterType::GridScale)},
        {"current_levels_catalog", Systems().LevelSystem().GetCatalogueID()},
        {"max_level_number", std::to_string(Systems().LevelSystem().MaxUnlockedLevelForView())},
        {"current_coin_balance", std::to_string(Systems().CurrencySystem().GetCurrency(CurrencyType::Coin))},
        {"remove_ads_purchased", TrueOrFalse(Systems().AdSystem().IsRemoveAdsPurchased())},
        {"days_since_last_iap", DaysSinceLastPurchase()},
        {"player_spending_category", SpendingCategory()},
        {"battle_pass_status", AnalyticsTracker::GetBattlePassActivityStatus()},
        {"os_version", Device::Get().Facts().OperatingSystem},
        {"country_code", RegionCode()}};
} catch (const std::exception& error) {
    Log::Error("[ERR][HelpDeskSupport] {}", error.what());
    // Becomes a JSON null, which the callers place under "customMetadata" as it is.
    return nullptr;
}

std::string RegionCode() {
    // Follows the language chosen in the game, not where the device is. Metadata sends it as the
    // country code, and the help desk takes it as its language.
    return LanguageExtension::GetTwoLetterISORegionName(Systems().LocalizationSystem().CurrentLanguage());
}

} // namespace velkit::PlayerFacts
