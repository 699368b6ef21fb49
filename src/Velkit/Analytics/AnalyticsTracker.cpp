/*
 * Reads the live game systems on each call and shapes the answers for analytics, keeping nothing
 * itself. GetCommonParameters gathers the largest set, and the pass status from
 * GetBattlePassActivityStatus decides whether one of its keys is present. The systems reached
 * through Systems() must be ready before these calls.
 */
#include "Velkit/Analytics/AnalyticsTracker.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/IAPOffers/IAPOffersSystem.h"
#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Meta/BaseMeta.h"
#include "Velkit/Meta/IMetaSystem.h"
#include "Velkit/Utility/BuildRuntimeInfo.h"

namespace velkit::AnalyticsTracker {

int GetCurrentLevel() {
    return Systems().LevelSystem().ActiveLevelInfo().LevelId + 1;
}

MissionData GetMissionData(int level) {
    // `level` sets just the id and the name, so 12 gives "main_12". The attempts are the journey
    // system's present count, whatever level is passed.
    return {level, fmt::format("main_{}", level), "main", Systems().UserJourneySystem().GetLevelAttempts()};
}

std::string GetBattlePassActivityStatus() {
    const auto& offer = Systems().IAPOffersSystem().Get<BattlePassOfferSystem>();
    // Activity is tested first, so a purchased pass whose offer is not active reads "inactive",
    // not "gold_pass".
    if (!offer.IsActive()) {
        return "inactive";
    }
    return offer.IsPassPurchased() ? "gold_pass" : "active";
}

std::string GetCurrentVersion() {
    const BuildRuntimeInfo* build = BuildRuntimeInfo::Instance();
    // Without a build info instance the version is an empty string.
    return build ? build->Version : "";
}

Json GetCommonParameters(bool isDevEnabled) {
    UserJourneySystem& journeys = Systems().UserJourneySystem();
    const auto meta = Systems().MetaSystem().Meta().GetMetaAnalyticsData();
    const std::string passStatus = GetBattlePassActivityStatus();
    Json data = Json::Members{{"current_status", ToJson(journeys.GetLevelBasedJourneyData())},
                              {"lifetime_status", ToJson(journeys.GetLifeTimeJourneyData())},
                              {"device_time", WallClock::LocalNow().ToString("HH:mm")},
                              {"level_info", Systems().LevelSystem().ActiveLevelInfoForView().Describe()},
                              {"lives_count", Systems().LivesSystem().LivesCount()},
                              {"meta_info", meta ? meta->Describe() : Json()},
                              {"dev_enabled", isDevEnabled},
                              {"battlepass_activity_status", passStatus},
                              {"current_battlepass_checkpoint", Systems().LiveOpsSystem().BattlePassCheckPoint()}};
    // The key is absent for the other statuses, so readers must not count on it. Reading
    // passStatus once above keeps this key and the reported status in agreement.
    if (passStatus == "gold_pass") {
        data["battlepass_bonus_bank_fill_pct"] = Systems().LiveOpsSystem().BattlePassBankFillPercentage();
    }
    return data;
}

} // namespace velkit::AnalyticsTracker
