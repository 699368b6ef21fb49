/*
 * Builds analytics events as JSON objects and passes them to the publisher's analytics service.
 * The public calls lay out their own fields; the step, completion, failure and abandonment of a
 * mission go through `SendFromMission`, which adds the time in the level, before `Send` adds the
 * fields common to all events and logs the result. The level, build version, cohorts, event
 * counter and mission start time live in one `Runtime`, so a setter affects only the events sent
 * after it.
 */
#include "publisher/analytics/TovoAnalytics.h"

#include "platform/IEventCollectors.h"

namespace publisher::TovoAnalytics {
namespace {

// Until the setters run, events go out with level 0 and an empty build version.
struct Runtime {
    int PlayerLevel = 0;
    std::string BuildVersion;
    Json::Members Cohorts;
    std::int64_t Sequence = 0;
    double MissionStartTime = 0;
};

// `event` is taken by value, so the common fields are added to this call's own copy. They are
// written last and replace any field of the same name, while the caller's `data` stays nested
// under one key and cannot clash with them.
void Send(std::string_view name, Json event, const Json& data) {
    auto& runtime = AppLocal<Runtime>();
    event["userLevel"] = runtime.PlayerLevel;
    event["buildVersion"] = runtime.BuildVersion;
    event["abCohorts"] = runtime.Cohorts;
    // Counted up before use, so the first event carries 1.
    event["sequence"] = ++runtime.Sequence;
    event["additionalData"] = data;
    platform::Service<platform::IPublisherAnalytics>().LogEvent(name, event);
}

/// An event from within a mission. `isGameplay` is null where it is not set.
void SendFromMission(std::string_view name, const Mission& mission, const Json::Members& own, const Json& isGameplay,
                     const Json& data) {
    Json event = ToJson(mission);
    for (const auto& [key, value] : own) {
        event[key] = value;
    }
    event["isGameplay"] = isGameplay;
    // Measured from the latest `MissionStarted` and rounded to a whole number: a start at 100.0
    // and an event at 112.7 give 13.
    event["timeInLevel"] = RoundToInt(Time::UnscaledNow() - AppLocal<Runtime>().MissionStartTime);
    Send(name, event, data);
}

} // namespace

void SetPlayerLevel(int playerLevel) {
    AppLocal<Runtime>().PlayerLevel = playerLevel;
}

void SetBuildVersion(std::string buildVersion) {
    AppLocal<Runtime>().BuildVersion = std::move(buildVersion);
}

void AbCohort(const std::string& experimentName, const std::string& experimentCohort) {
    // A rejected name leaves the cohorts as they were. An empty cohort under a valid name is
    // accepted.
    if (experimentName.empty()) {
        Log::Warning("AbCohort: experimentName cannot be null or empty");
    } else {
        AppLocal<Runtime>().Cohorts.Set(experimentName, experimentCohort);
    }
}

void ClearAbCohort(const std::string& experimentName) {
    AppLocal<Runtime>().Cohorts.Remove(experimentName);
}

void MissionStarted(const Mission& mission, const Json& data) {
    AppLocal<Runtime>().MissionStartTime = Time::UnscaledNow();
    Send("mission/Start", ToJson(mission), data);
}

void MissionStep(const Mission& mission, const Json& data, std::string_view stepName) {
    // The reward is sent as an explicit null rather than left out of the event.
    SendFromMission("mission/Step", mission, {{"stepName", stepName}, {"reward", nullptr}}, true, data);
}

void MissionCompleted(const Mission& mission, const Json& data) {
    SendFromMission("mission/Completed", mission, {{"reward", nullptr}}, nullptr, data);
}

void MissionFailed(const Mission& mission, const Json& data, std::string_view failReason) {
    SendFromMission("mission/Failed", mission, {{"failReason", failReason}}, true, data);
}

void MissionAbandoned(const Mission& mission, const Json& data) {
    SendFromMission("mission/Abandoned", mission, {}, nullptr, data);
}

void UiInteraction(std::string_view uiAction, std::string_view uiName, std::string_view uiLocation,
                   std::string_view uiType, const Json& data) {
    Send("in-game/UIInteraction",
         Json::Members{{"uiAction", uiAction}, {"uiName", uiName}, {"uiLocation", uiLocation}, {"uiType", uiType}},
         data);
}

void PowerUpUsed(const Mission& mission, std::string_view powerUpName, const Json& data) {
    Json event = ToJson(mission);
    // Replaces the number that `ToJson` wrote under this key with text, so mission 12 goes out as
    // "12".
    event["missionID"] = std::to_string(mission.missionID);
    event["powerUpName"] = powerUpName;
    Send("in-game/PowerUp", event, data);
}

void ItemCollected(const Reward& reward, const Json& data) {
    Send("in-game/ItemCollected", Json::Members{{"reward", ToJson(reward)}}, data);
}

void Economy(const Transaction& transaction, std::string_view placement, const Json& data) {
    Send("economy/Purchase", Json::Members{{"transaction", ToJson(transaction)}, {"placement", placement}}, data);
}

// Builds the same fields as `Economy`; only the event's name tells the two apart.
void InAppPurchase(const Transaction& transaction, std::string_view placement, const Json& data) {
    Send("purchase/Purchase", Json::Members{{"transaction", ToJson(transaction)}, {"placement", placement}}, data);
}

void Ad(const AdReport& report, const Json& data) {
    Json event = Json::Members{{"placement", report.Placement}, {"adType", NameOf(report.Type)}};
    // Tests whether the optional holds a value, not what that value is, so a level of 0 or an
    // error code of 0 is still sent.
    const auto add = [&event](std::string_view key, const auto& value) {
        if (value) {
            event[key] = ToJson(*value);
        }
    };
    add("adProvider", report.Network);
    add("levelNum", report.Level);
    add("adErrorType", report.ErrorCode);
    add("reward", report.Reward);
    // The step completes the event's name: `AdStep::Clicked` goes out as "ad/Clicked".
    Send("ad/" + NameOf(report.Step), event, data);
}

} // namespace publisher::TovoAnalytics
