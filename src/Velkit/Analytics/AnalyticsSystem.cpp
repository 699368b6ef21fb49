/*
 * Passes game events on to the publisher's logger, the cloud logger, the static AnalyticsGALogger
 * and, when configured, attribution. The constructor builds the loggers from the config;
 * Initialize then loads the stored developer flag, subscribes to ad events and opens the purchase
 * context. Level calls share _lastLevelLogged, which marks a level as started and not yet ended.
 * Purchase calls share _iAPInteractionAnalyticsData, so LogIAPPurchase has to run after Initialize
 * and before the outcome it describes.
 */
#include "Velkit/Analytics/AnalyticsSystem.h"

#include "Velkit/Analytics/AnalyticsAttributionLogger.h"
#include "Velkit/Analytics/AnalyticsCloudLogger.h"
#include "Velkit/Analytics/AnalyticsGALogger.h"
#include "Velkit/Analytics/AnalyticsQelLogger.h"
#include "Velkit/Analytics/AnalyticsTracker.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "platform/IAdMediation.h"
#include "platform/StoreProduct.h"

namespace velkit {
namespace {

using platform::AdFormat;
using platform::AdInfo;

// Stored in _lastLevelLogged when no level is open. Reported levels are LevelId + 1, so a start
// could match -1 only with a LevelId of -2.
constexpr int NoLevel = -1;

struct AnalyticsConfig {
    bool UseAttribution = true;
    bool IsDebugBuild = false;
    bool CanShowEventLogs = false;
    RECORD_FIELDS(UseAttribution, IsDebugBuild, CanShowEventLogs);
};

platform::AdEvents& EventsOf(AdFormat format) {
    return platform::Service<platform::IAdMediation>().Events(format);
}

/// The names that the dashboards know the store's reasons by, in the enum's order.
std::string_view ReportedName(platform::PurchaseFailureReason reason) {
    // The enum value is the index, so 4 gives "UserCancelled". A reason added to the enum needs a
    // name at the same position here, as at() throws std::out_of_range for an index past 7.
    constexpr std::array Names{
        "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
        "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
    return Names.at(static_cast<std::size_t>(reason));
}

} // namespace

struct AnalyticsSystem::Loggers {
    AnalyticsQelLogger Publisher;
    AnalyticsCloudLogger Cloud;
    /// Empty when attribution events are switched off.
    std::optional<AnalyticsAttributionLogger> Attribution;
};

AnalyticsSystem::AnalyticsSystem() : _loggers(std::make_unique<Loggers>()) {
    const auto config = LoadConfig<AnalyticsConfig>("AnalyticsSystem");
    _loggers->Publisher.CanShowEventLogs = config.CanShowEventLogs;
    _loggers->Cloud.IsDebugBuild = config.IsDebugBuild;
    // With UseAttribution off the optional stays empty, so code that uses Attribution has to test
    // it first.
    if (config.UseAttribution) {
        _loggers->Attribution.emplace();
    }
}

// Defaulted here because unique_ptr needs the complete Loggers type to delete it, and the header
// only declares that type.
AnalyticsSystem::~AnalyticsSystem() = default;

StateSubscription<IAnalyticsContextProvider>& AnalyticsSystem::Providers() {
    return _loggers->Publisher.Providers;
}

void AnalyticsSystem::Initialize() {
    _iAPInteractionAnalyticsData.emplace();
    ListenToAds();
    _sessionCount.ApplyChange(1);
    // Both loggers get the stored flag before the first-session events below go out.
    _loggers->Publisher.IsDevEnabled = _loggers->Cloud.IsDevEnabled = _isDevEnabled.GetValue();

    if (_isFirstAppOpen.GetValue()) {
        // Cleared before sending, so a launch cut short during the calls below does not report a
        // first session again.
        _isFirstAppOpen.SetValue(false);
        AnalyticsGALogger::LogFirstSessionEvent();
        _loggers->Cloud.FirstAppOpen();
        _loggers->Publisher.LogUIInteractionEvent("first_session", "first_session", "gameplay", "menu", {});
    }
}

// Subscribing twice is subscribing once, so a reload doubles nothing.
void AnalyticsSystem::ListenToAds() {
    // Attribution and the cloud hear of a rewarded ad when the reward arrives, game analytics when
    // the ad is displayed. An ad left before its reward therefore reaches game analytics without a
    // watched report to the other two.
    EventsOf(AdFormat::Rewarded).RewardReceived.Subscribe(*this, [this](const AdInfo&) {
        const int count = Systems().UserJourneySystem().GetLifeTimeRewardedAdsWatchedCount();
        if (_loggers->Attribution) {
            _loggers->Attribution->RewardedVideoWatched(count);
        }
        _loggers->Cloud.RewardedVideoWatched(count);
    });
    EventsOf(AdFormat::Rewarded).Displayed.Subscribe(*this, [](const AdInfo& ad) {
        AnalyticsGALogger::LogRewardedVideoEvent(ad.Placement);
    });
    EventsOf(AdFormat::Interstitial).Displayed.Subscribe(*this, [this](const AdInfo& ad) {
        AnalyticsGALogger::LogInterstitialShownEvent(ad.Placement);
        const int count = Systems().UserJourneySystem().GetLifeTimeInterstitialsWatchedCount();
        if (_loggers->Attribution) {
            _loggers->Attribution->InterstitialAdWatched(count);
        }
        _loggers->Cloud.InterstitialAdWatched(count);
    });

    // Pairs an ad format with the UserJourneySystem method that takes its revenue. The inner
    // lambda captures `add` by value because the event fires after this call has returned.
    const auto countRevenue = [this](AdFormat format, void (UserJourneySystem::*add)(double)) {
        EventsOf(format).RevenuePaid.Subscribe(*this, [this, add](const AdInfo& ad) {
            (Systems().UserJourneySystem().*add)(ad.Revenue);
            _loggers->Cloud.LogAdRevenueEvent(ad);
        });
    };
    countRevenue(AdFormat::Interstitial, &UserJourneySystem::AddInterRevenue);
    countRevenue(AdFormat::Rewarded, &UserJourneySystem::AddRvRevenue);
    countRevenue(AdFormat::Banner, &UserJourneySystem::AddBannerRevenue);
}

void AnalyticsSystem::LogLevelStart(bool canFireIsAbandon) {
    const int level = AnalyticsTracker::GetCurrentLevel();
    // Suppose 7 is stored and level 7 starts again with canFireIsAbandon true: LogLevelAbandoned
    // resets the store to -1 and reports the abandon, then 7 is stored anew and the start goes
    // out. LevelComplete and LevelFail also leave -1, so a retry after either sends no abandon.
    if (canFireIsAbandon && level == _lastLevelLogged.GetValue()) {
        LogLevelAbandoned();
    }
    _lastLevelLogged.SetValue(level);
    _loggers->Publisher.LogLevelStart();
    AnalyticsGALogger::LevelStarted(level);
    _loggers->Cloud.LevelStart(level);
}

void AnalyticsSystem::LevelComplete() {
    _lastLevelLogged.SetValue(NoLevel);
    // Takes the last level, not the active one that LogLevelStart and LevelFail report through
    // GetCurrentLevel. A LevelId of 11 is reported as 12.
    const int level = Systems().LevelSystem().LastLevelInfo().LevelId + 1;
    _loggers->Publisher.LogLevelComplete();
    AnalyticsGALogger::LevelCompleted(level);
    _loggers->Cloud.LevelComplete(level);
    if (_loggers->Attribution) {
        _loggers->Attribution->LogLevelCompleteEvent(level);
    }
    // Comes last because the publisher's events carry level-based journey data, which must still
    // describe the finished level while the reports above are made. LevelFail leaves the journey
    // as it is.
    Systems().UserJourneySystem().ForceResetJourney();
}

void AnalyticsSystem::LevelFail() {
    _lastLevelLogged.SetValue(NoLevel);
    const int level = AnalyticsTracker::GetCurrentLevel();
    _loggers->Publisher.LogLevelFail();
    AnalyticsGALogger::LevelFailed(level);
    _loggers->Cloud.LevelFail(level);
    if (_loggers->Attribution) {
        _loggers->Attribution->LogLevelFailEvent();
    }
}

void AnalyticsSystem::LogLevelStartCachedEvent() {
    _loggers->Publisher.LogLevelStartCachedEvent();
}

void AnalyticsSystem::LogLevelAbandoned() {
    _lastLevelLogged.SetValue(NoLevel);
    _loggers->Publisher.LogLevelAbandon();
}

void AnalyticsSystem::LogLevelStepComplete(std::string_view stepName, std::string_view context,
                                           std::string_view reviveSelection) {
    _loggers->Publisher.LogLevelStep(stepName, context, reviveSelection);
}

void AnalyticsSystem::GateUnlocked(int gateId) {
    _loggers->Cloud.GateUnlocked(gateId);
}

void AnalyticsSystem::LogCoinEconomyEvent(std::string_view itemName, std::string_view itemType, int itemAmount,
                                          std::string_view placement, int currencySpent) {
    _loggers->Publisher.LogEconomyEvent(std::string(itemName), std::string(itemType), itemAmount, placement, "coin",
                                        currencySpent, "soft");
    // One trade is a single event for the publisher but two for the cloud: 3 items for 300 coins
    // give an earned report of 3 and a spent report of 300.
    _loggers->Cloud.VirtualCurrencyEarned(itemName, itemAmount, placement);
    _loggers->Cloud.VirtualCurrencySpent("soft", currencySpent, placement);
}

void AnalyticsSystem::LogItemCollected(std::string_view placement, std::string_view itemName, int amount) {
    _loggers->Publisher.LogItemCollected(std::string(placement), std::string(itemName), amount);
    _loggers->Cloud.VirtualCurrencyEarned(itemName, amount, placement);
}

void AnalyticsSystem::LogPowerupUsed(std::string_view name) {
    _loggers->Publisher.LogPowerupUsed(name);
    if (_loggers->Attribution) {
        _loggers->Attribution->SinglePowerUpUsed();
    }
}

void AnalyticsSystem::LogUIInteraction(std::string_view uiName, std::string_view uiAction, std::string_view uiPlacement,
                                       std::string_view uiType, const Json& additionalData) {
    _loggers->Publisher.LogUIInteractionEvent(uiName, uiAction, uiPlacement, uiType, additionalData);
    _loggers->Cloud.LogUIInteractionEvent(uiName, uiAction, uiPlacement, uiType);
}

void AnalyticsSystem::LogIAPPurchase(std::string_view, const IAPInteractionData& data) {
    // Replaces a value but never creates one, so a call before Initialize is dropped. The optional
    // thus stays empty until then, which LogIAPPurchaseFail relies on to stay silent.
    if (_iAPInteractionAnalyticsData) {
        _iAPInteractionAnalyticsData = data;
    }
}

void AnalyticsSystem::LogIAPPurchaseSuccess(const PurchaseReport& purchase, const IAPInteractionData& context) {
    _loggers->Publisher.LogInAppPurchased(purchase, context);
    LogPurchaseOutcome("success", purchase);
    if (_loggers->Attribution) {
        _loggers->Attribution->IAPPurchased(purchase);
    }
    _loggers->Cloud.InAppPurchased();
}

void AnalyticsSystem::LogIAPPurchaseFail(const PurchaseReport& purchase, platform::PurchaseFailureReason reason) {
    if (!_iAPInteractionAnalyticsData) {
        return;
    }
    LogPurchaseOutcome("fail", purchase);
    if (_loggers->Attribution) {
        _loggers->Attribution->IAPPurchaseFailed(purchase, ReportedName(reason));
    }
}

void AnalyticsSystem::LogPurchaseOutcome(std::string_view action, const PurchaseReport& purchase) {
    // value_or covers a success reported before Initialize. The stored context is not cleared here
    // and lasts until the next LogIAPPurchase. A SkuId "coins_small" with the trigger "shop" gives
    // the placement "coins_small_shop".
    const std::string trigger = _iAPInteractionAnalyticsData.value_or(IAPInteractionData()).IAPOfferTriggerContext;
    LogUIInteraction("monetisation", action, purchase.SkuId + "_" + trigger, "iap");
}

void AnalyticsSystem::LogABBucket(std::string_view experimentName, std::string_view bucketName) {
    _loggers->Publisher.ABCohortEvent(std::string(experimentName), std::string(bucketName));
}

void AnalyticsSystem::ClearAbCohort(std::string_view experimentName) {
    _loggers->Publisher.ClearABCohort(std::string(experimentName));
}

void AnalyticsSystem::DebugConsoleOpened(bool state) {
    // Set whether the console opens or closes, so a `state` of false does not lift the mark.
    // Initialize reads the stored flag back.
    _isDevEnabled.SetValue(true);
    _loggers->Cloud.DebugConsoleOpened(state);
    _loggers->Publisher.IsDevEnabled = true;
}

} // namespace velkit
