/*
 * Keeps the first launch's date and app version in the preferences, each written only while no
 * usable value is stored, so later launches leave them alone.
 */
#include "publisher/core/TovoUserData.h"

#include "engine/Core.h"
#include "engine/storage/Preferences.h"

namespace publisher {

using namespace engine;

namespace {

constexpr std::string_view InstallDateKey = "Tovo_InstallDate";
constexpr std::string_view InstallVersionKey = "Tovo_InstallVersion";

std::optional<DateTime> StoredInstallDate() {
    return DateTime::Parse(Preferences().GetString(InstallDateKey));
}

} // namespace

void TovoUserData::RecordInstall(std::string_view appVersion) {
    if (!StoredInstallDate()) {
        // Unreadable text under an existing key is logged; a missing key is just a first launch.
        if (Preferences().HasKey(InstallDateKey)) {
            Log::Error("[Tovo] The stored install date is unreadable and was replaced");
        }
        Preferences().SetString(InstallDateKey, WallClock::UtcNow().ToRoundTripUtc());
    }
    // Checked apart from the date, so either value can be filled in alone.
    if (InstallVersion().empty()) {
        Preferences().SetString(InstallVersionKey, appVersion);
    }
}

DateTime TovoUserData::InstallDate() {
    return StoredInstallDate().value_or(WallClock::UtcNow());
}

std::string TovoUserData::InstallVersion() {
    return Preferences().GetString(InstallVersionKey);
}

} // namespace publisher
