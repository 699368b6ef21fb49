/*
 * Checks which tokens the attribution logger sends for ads, levels and purchases. The fixture
 * starts the engine with its own token table and swaps the back end for a recorder that writes
 * into the fixture's list. Track clears that list, runs one call on a fresh logger and returns
 * what arrived, in order.
 */
#include "Velkit/Analytics/AnalyticsAttributionLogger.h"

#include "platform/IAttribution.h"
#include "support/EngineTest.h"

using namespace velkit;

namespace {

using Tokens = std::vector<std::string>;

/// Keeps the token of every event that reaches the back end, whether it would take it or not.
class TokenRecorder final : public platform::IAttribution {
public:
    explicit TokenRecorder(Tokens& tokens) : _tokens(tokens) {}

    void Start(platform::AttributionConfig) override {}
    void EndFirstSessionDelay() override {}
    bool IsEnabled() const override { return true; }
    Future<std::string> GetAdId() override {
        Promise<std::string> id;
        id.Resolve("");
        return id.GetFuture();
    }
    void AddGlobalCallbackParameter(std::string, std::string) override {}
    void TrackEvent(platform::AttributionEvent event) override { _tokens.push_back(event.Token); }

private:
    Tokens& _tokens;
};

class AnalyticsAttributionLoggerTest : public EngineTest {
protected:
    // WithTokens runs before the base class is constructed, so it has to be static. The list is a
    // member and is ready by the time the body hands it to the recorder.
    AnalyticsAttributionLoggerTest() : EngineTest(WithTokens()) {
        platform::ReplaceService<platform::IAttribution>(std::make_unique<TokenRecorder>(Tracked));
    }

    // The tenth level is given a token twice, and the first rewarded ad once as "1" and again as "01".
    static EngineOptions WithTokens() {
        EngineOptions options = SimulatedOptions();
        options.AssetOverrides = {{"config/AnalyticsAttributionTokens.json", R"({
            "InterWatched": {"Single": "inter", "Milestones": {"5": "inter_5"}},
            "RVWatched": {"Single": "rv", "Milestones": {"1": "rv_first", "01": "rv_1"}},
            "LevelComplete": {"Single": "level", "Milestones": {"10": "level_10", "10": "level_ten"}},
            "Skus": {"coins": "sku_coins"}})"}};
        return options;
    }

    Tokens Track(const std::function<void(const AnalyticsAttributionLogger&)>& log) {
        Tracked.clear();
        log(AnalyticsAttributionLogger());
        return Tracked;
    }

    Tokens Tracked;
};

TEST_F(AnalyticsAttributionLoggerTest, AMilestoneWithoutATokenIsStillTrackedAndTheLastTokenForACountHolds) {
    using Logger = AnalyticsAttributionLogger;
    const auto purchase = [](const char* sku) {
        return [sku](const Logger& logger) { logger.IAPPurchased({.SkuId = sku, .TransactionId = "t"}); };
    };
    // A count inside the tracked range sends a second event even when it has no token, as level 11
    // does; outside the range, as with level 5001, interstitial 101 or rewarded ad 0, only the
    // first event goes out. Of the two tokens for level 10 the later wins, and since "1" and "01"
    // are the same count, rv_1 replaces rv_first. A purchase sends its sku's event after two
    // others, and a sku that is not in the table still sends it, with an empty token.
    const std::vector<std::pair<std::function<void(const Logger&)>, Tokens>> cases = {
        {[](const Logger& logger) { logger.LogLevelCompleteEvent(10); }, {"level", "level_ten"}},
        {[](const Logger& logger) { logger.LogLevelCompleteEvent(11); }, {"level", ""}},
        {[](const Logger& logger) { logger.LogLevelCompleteEvent(5001); }, {"level"}},
        {[](const Logger& logger) { logger.InterstitialAdWatched(5); }, {"inter", "inter_5"}},
        {[](const Logger& logger) { logger.InterstitialAdWatched(3); }, {"inter", ""}},
        {[](const Logger& logger) { logger.InterstitialAdWatched(101); }, {"inter"}},
        {[](const Logger& logger) { logger.RewardedVideoWatched(1); }, {"rv", "rv_1"}},
        {[](const Logger& logger) { logger.RewardedVideoWatched(0); }, {"rv"}},
        {purchase("coins"), {"revenue", "purchase", "sku_coins"}},
        {purchase("unlisted"), {"revenue", "purchase", ""}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Track(cases[i].first), cases[i].second) << "case " << i;
    }
}

} // namespace
