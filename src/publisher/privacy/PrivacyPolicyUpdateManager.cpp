/*
 * Decides whether this player should be told of a new privacy policy, shows the notice and
 * remembers that it was dismissed. `Initialize` either starts `TryShowNotice` or, for a player
 * with no update and no earlier record, only notes when ad mediation started. `TryShowNotice`
 * fetches the config, `ShouldShowNotice` applies the conditions, and `HandlePolicyUpdateViewed`
 * stores the mark that stops the same policy from returning.
 */
#include "publisher/privacy/PrivacyPolicyUpdateManager.h"

#include "engine/storage/Preferences.h"
#include "platform/IAdMediation.h"
#include "publisher/core/GlobalConfigHandler.h"
#include "publisher/core/TovoCore.h"
#include "publisher/core/TovoUserData.h"

namespace publisher {
namespace {

constexpr const char* ViewedKeyPrefix = "tq_PrivacyPolicyViewed_";
constexpr const char* MediationStartKey = "tq_MediationSdkInitialized";

/// Without trailing zeros, so that versions compare as lists.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string_view number : Split(version, '.')) {
        numbers.push_back(ParseNumber<int>(number).value_or(0));
    }
    // "1.2.0" and "1.2" both end as 1, 2; otherwise the longer list would rank higher.
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

// Shifts before cutting off the time: 22:30 UTC at an offset of 7200 seconds is 00:30, so the
// result is the next day.
DateTime LocalDate(DateTime utc) {
    return utc.AddSeconds(WallClock::UtcOffsetSeconds()).Date();
}

void RecordMediationStart() {
    Log::Info("[PrivacyPolicy] Saving Mediation init state.");
    Preferences().SetLong(MediationStartKey, WallClock::UtcNow().EpochSeconds());
}

bool WasPlayingBefore(DateTime start) {
    const DateTime today = WallClock::LocalNow().Date();
    const DateTime install = LocalDate(TovoUserData::InstallDate());
    const DateTime adStart = LocalDate(DateTime::FromEpochSeconds(Preferences().GetLong(MediationStartKey)));
    Log::Info("[PrivacyPolicy] current: {} | start: {} | install: {}", today.ToString(), start.ToString(),
              install.ToString());

    // Also catches a player without a stored install date, since `InstallDate` then returns the
    // present.
    if (install == today) {
        Log::Info("[PrivacyPolicy] Install date and current date are the same.");
        return false;
    }
    if (adStart < start && today < start) {
        Log::Info("[PrivacyPolicy] Current time before popup start date.");
        return false;
    }
    // With a policy starting on the 10th, a player whose install and ad start fall on the 1st is
    // told on the 12th; one who installed on the 11th is not.
    return adStart < start && install < start;
}

} // namespace

Routine PrivacyPolicyUpdateManager::Initialize(MainThreadDispatcher, TovoCoreData coreData) {
    const std::string installed = TovoUserData::InstallVersion();
    // Lists compare number by number, so 1.10 is above 1.9, which a text comparison would reverse.
    const bool isUpdated = !installed.empty() && VersionNumbers(coreData.AppVersion) > VersionNumbers(installed);
    Log::Info("[PrivacyPolicy] Is Updated Player: {}", isUpdated ? "True" : "False");

    auto& mediation = platform::Service<platform::IAdMediation>();
    if (isUpdated || Preferences().HasKey(MediationStartKey)) {
        // Run on its own, not awaited: it waits for the core to be initialised, which cannot
        // happen until this `Initialize` has finished.
        StartRoutine(*this, TryShowNotice());
    } else if (mediation.IsInitialized()) {
        // Mediation was started before the modules and may be ready by now, in which case waiting
        // for its signal could miss it.
        RecordMediationStart();
    } else {
        mediation.OnSdkInitialized.Subscribe(*this, RecordMediationStart);
    }
    co_return;
}

Routine PrivacyPolicyUpdateManager::TryShowNotice() {
    co_await Until(TovoCore::IsInitialized);
    try {
        _config = co_await GlobalConfigHandler::GetSetting<std::optional<PrivacyPolicyUpdateConfig>>("privacyPolicy");
    } catch (const std::exception& error) {
        // Having no policy to announce is the usual case, not a fault.
        const LogType type = dynamic_cast<const SettingNotFound*>(&error) ? LogType::Log : LogType::Error;
        Log::Write(type, fmt::format("[PrivacyPolicy] Failed to fetch remote config: {}", error.what()));
        co_return;
    }
    if (ShouldShowNotice()) {
        ShowNotice();
    } else {
        Log::Info("[PrivacyPolicy] Conditions not met. Skipping.");
    }
}

bool PrivacyPolicyUpdateManager::ShouldShowNotice() const {
    if (!_config) {
        Log::Warning("[PrivacyPolicy] Config is null, notice disabled.");
    } else if (!_config->Enable) {
        Log::Info("[PrivacyPolicy] Notice Disabled.");
    } else if (!_config->Id.empty() && Preferences().GetInt(ViewedKeyPrefix + _config->Id) == 1) {
        Log::Info("[PrivacyPolicy] Notice already dismissed.");
    } else if (const auto start = DateTime::Parse(_config->Date);
               start && start->ToString("yyyy-MM-dd") == _config->Date) {
        // Reached only if the date prints back exactly as given, so a text in any other form is
        // refused.
        return WasPlayingBefore(*start);
    } else if (!_config->Date.empty()) {
        Log::Error("[PrivacyPolicy] Could not parse config date: {}", _config->Date);
    }
    return false;
}

void PrivacyPolicyUpdateManager::ShowNotice() {
    if (_notice) {
        return;
    }
    _notice = PrivacyPolicyUpdateUI::Create(*_config, PrivacyPolicyUpdateUtils::GetDeviceLanguageCode());
    _notice->OnOkayButtonPressed.Subscribe(*this, [this] { HandlePolicyUpdateViewed(); });
    Log::Info("[PrivacyPolicy] Notice displayed.");
    OnPrivacyPolicyShown.Fire();
}

void PrivacyPolicyUpdateManager::HandlePolicyUpdateViewed() {
    _notice->GetNode().Destroy();
    if (_config->Id.empty()) {
        Log::Error("[PrivacyPolicy] Cannot save policy viewed status: config.Id is null or empty.");
        return;
    }
    // Must match the 1 that `ShouldShowNotice` looks for. A policy with another `Id` has its own
    // key and is announced afresh.
    Preferences().SetInt(ViewedKeyPrefix + _config->Id, 1);
    OnPrivacyPolicyDismissed.Fire();
    Log::Info("[PrivacyPolicy] Privacy Policy view completed.");
}

} // namespace publisher
