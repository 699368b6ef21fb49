/*
 * Plays the game by taps and compares what four analytics back ends wrote to their logs with exact
 * expected lists. Each log is read as one JSON object per line and flattened to short text, so an
 * event that is missing, doubled or out of order fails the comparison. Where start-up events would
 * mix in, the logs are cleared after the arrival at home and before the actions under test. The
 * long stretch of play runs with no reload and after two, and the same reports are expected both
 * times.
 */
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Analytics/AnalyticsSystem.h"
#include "Velkit/Booster/IBoosterSystem.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Revive/ReviveView.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/storage/Preferences.h"
#include "platform/IAdMediation.h"
#include "platform/local/ServiceSettings.h"
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

#include <filesystem>
#include <fstream>

namespace velkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Each name is the stem of a log file: "attribution" is read from logs/attribution.jsonl.
constexpr const char* Publisher = "publisher-analytics";
constexpr const char* Cloud = "cloud-analytics";
constexpr const char* GameAnalytics = "game-analytics";
constexpr const char* Attribution = "attribution";

/// The whole game at home on level 7, with what reaches the four back ends read back from their files.
class AnalyticsTest : public GameTest {
protected:
    // Stored values and configurations have to be in place before the first launch, which the
    // tests trigger through Arrive. With no coins and no free revives, a revive has to be paid for
    // with an ad or with bought coins.
    AnalyticsTest() {
        Preset("CurrentLevel", 6);
        Preset("PreDefinedLevel", 6);
        Preset("Coins", 0);
        Preset("HintUnlockPopupShown", true);
        Preset("HintTutorialShown", true);
        Game.Configure("NotificationSystem", R"({"PermissionRequestLevels": []})");
        Game.Configure("ReviveSystem", R"({"Settings": {"FreeRevivesTillLevel": 0, "NumberOfFreeRevives": 0}})");

        // A wall with a column of arrows pointing at it, for as many wrong moves as a test needs.
        LevelBuilder board(4, 9);
        // Nine two-cell arrows, one per row, face the wall in column 3 across the empty column 2.
        // The wall is itself an arrow of nine cells, so the board holds ten, the total that the
        // Hint report is expected to carry.
        LevelBuilder::Cells wall;
        for (int row = 8; row >= 0; --row) {
            board.Arrow({{1, row}, {0, row}});
            wall.push_back({3, row});
        }
        UseBoard(7, board.Arrow(wall));
    }

    static std::string PathOf(std::string_view backEnd) { return DataFile(fmt::format("logs/{}.jsonl", backEnd)); }

    /// The events whose names contain `part`, a line each: the name, then those of these parameters that it has.
    static Lines Events(std::string_view backEnd, std::string_view part = "", const Lines& parameters = {}) {
        Lines lines;
        std::ifstream file(PathOf(backEnd));
        for (std::string text; std::getline(file, text);) {
            const Json event = Json::Parse(text);
            std::string line = event.At("event").AsString();
            if (!Contains(line, part)) {
                continue;
            }
            for (const std::string& path : parameters) {
                // A parameter that is absent or null leaves no gap, so lines of the same event can
                // differ in length. Strings are added bare and other values as JSON: an ad/Hide
                // with placement "revive", type "RV" and level 7 becomes "ad/Hide revive RV 7".
                if (const Json* value = event.Select("parameters." + path); value && !value->IsNull()) {
                    line += " " + (value->IsString() ? value->AsString() : value->Dump());
                }
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    // Removing a file that is not there is no error, so this may run before a back end has written
    // anything. Later events have to reach a new file at the same path to be seen by Events.
    static void ForgetEvents() {
        for (const char* backEnd : {Publisher, Cloud, GameAnalytics, Attribution}) {
            std::filesystem::remove(PathOf(backEnd));
        }
    }

    static UserJourneySystem& Journey() { return Systems().UserJourneySystem(); }

    // Sets the ad revenue again after each relaunch, so an ad watched from here on earns 0.25, the
    // amount that the revenue checks expect.
    void Arrive() {
        Game.Relaunch();
        Game.Until(Views::GameMenu);
        platform::ServiceSettings::Set("ads", "revenue", 0.25);
        UntilHomeAnswers();
    }

    // Subscribers are told to uninitialize before the systems reload. A listener that outlived
    // this step would hear each later event as well as its successor, and the exact lists would
    // show the double report.
    void Reload() {
        Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
        Systems().Reload();
        UntilHomeAnswers();
    }

    void UntilHomeAnswers() {
        Game.Until([this] { return Game.CanTap("Play") && Game.CanTap("Market"); }, "a usable home");
    }

    // `answer` is the name of a button on the store's sheet. "Pay" waits until the journey counts
    // the player as paying, and any other answer waits for the failure view. The player must not
    // have paid before, or the wait after "Pay" would end at once.
    void Buy(const std::string& answer) {
        Game.Tap("GameMenu/Market");
        Game.Tap("coins_500/Buy");
        Game.Tap("StoreSheet/" + answer);
        Game.UntilClosed(Views::ProcessingView);
        Game.Until([&] { return answer == "Pay" ? Journey().IsPayingUser() : Game.IsOpen(Views::PurchaseFailedView); },
                   "the store's answer");
    }

    /// Closes the ad once it offers to close. The card goes at once; the game hears of it on a later frame.
    void WatchTheAd() {
        Game.Until([this] { return Game.CanTap("HouseAd/Close"); }, "the end of the ad");
        Game.Tap("HouseAd/Close");
    }

    // Three wrong moves cost the three stars. The wait for a tappable close button matters because
    // the callers tap the offer straight away.
    void RunOutOfStars() {
        for (int star = 0; star < 3; ++star) {
            Game.Blunder();
        }
        Game.Until([this] { return Game.CanTap("Revive/Close"); }, "the revive's offer");
    }

    /// The revive's warnings that have slid in and come to rest: the lives at stake, and what quitting loses.
    static int ReviveWarningsShown() {
        // Returns 0 to 2. A panel that is active but still tweening does not count, so a rise in
        // the number means that a warning has finished moving. The quitting panel is reached as
        // the parent of its "Entries" node.
        const ReviveViewRefs& refs = Systems().UISystem().GetView(Views::Revive).As<ReviveView>().Refs();
        const auto isAtRest = [](const Node& panel) { return panel.IsActive() && !tween::IsTweening(panel); };
        const Node& quitting = *refs.WarningView->GetNode().FindDescendant("Entries")->Parent();
        return (isAtRest(*refs.LivesWarningContainer) ? 1 : 0) + (isAtRest(quitting) ? 1 : 0);
    }

    /// A purchase, a booster, a revive for an ad, one for coins, a fail and a win.
    void PlayTheStretch() {
        // The purchase has to come first: the player starts with 0 coins, and the second revive
        // costs 300.
        Buy("Pay");
        Game.Tap("GameMenu/Home");
        Game.ReachBoard();
        Game.UntilBoardReady();

        Game.Tap("Hint");
        // The hint has to be over before the wrong moves start, or they could meet a board with a
        // booster still active.
        Game.Until([] { return Systems().BoostersSystem().IsBoosterActive() == BoosterType::None; }, "the hint's end");
        Game.UntilBoardReady();
        RunOutOfStars();
        Game.Tap("ReviveForAd");
        WatchTheAd();
        Game.UntilBoardReady();
        RunOutOfStars();
        Game.Tap("Popup/Revive");
        Game.UntilClosed(Views::Revive);
        Game.UntilBoardReady();
        RunOutOfStars();
        // A tap on close may bring up another warning instead of closing the offer. Each round
        // therefore waits until either the view is gone or more warnings are at rest than before
        // the tap, which keeps the next tap from landing during a slide.
        while (Game.IsOpen(Views::Revive)) {
            const int shown = ReviveWarningsShown();
            Game.Tap("Revive/Close");
            Game.Until([&] { return !Game.IsOpen(Views::Revive) || ReviveWarningsShown() > shown; },
                       "the revive's next warning or its close");
        }

        // Giving up the third offer has failed the level, so the win comes from a second attempt,
        // with a second level start in the reports.
        Game.Tap("Retry");
        Game.ReachBoard();
        Game.Solve();
        Game.Until([this] { return Game.CanTap("LevelComplete/Home"); }, "the end screen's way home");
    }
};

/// The parameter is the number of reloads before the stretch.
class AStretchOfPlay : public AnalyticsTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Arrive();
        for (int reload = 0; reload < GetParam(); ++reload) {
            Reload();
        }
        // Clearing after the last reload leaves the logs with the events of the stretch alone,
        // which lets both parameter values share the same expected lists.
        ForgetEvents();
        PlayTheStretch();
    }
};

// 0 checks a plain start. 2 checks that repeated reloads neither lose listeners nor pile them up.
INSTANTIATE_TEST_SUITE_P(Analytics, AStretchOfPlay, testing::Values(0, 2));

TEST_P(AStretchOfPlay, ReachesThePublisherOnce) {
    const Lines steps = Events(Publisher, "mission/Step",
                               {"stepName", "additionalData.revive_context", "additionalData.revive_selection"});
    Lines expectedSteps;
    // One round for each time the stars run out: revived by ad, revived by coins, then not
    // revived. Each gives three lost stars and a soft fail, and the first two add a revive, so 3 *
    // 3 + 3 + 2 = 14 lines are expected.
    for (const std::string selection : {"Rv", "Coins", ""}) {
        for (int star = 1; star <= 3; ++star) {
            expectedSteps.push_back(fmt::format("mission/Step star_lost_{} wrong_move_simple", star));
        }
        expectedSteps.push_back("mission/Step soft_fail OutOfStars");
        if (!selection.empty()) {
            expectedSteps.push_back("mission/Step revive OutOfStars " + selection);
        }
    }
    EXPECT_EQ(steps, expectedSteps);

    // A start is reported before the journey counts it.
    Lines missions = Events(Publisher, "mission/", {"missionName", "missionAttempt", "userLevel", "failReason"});
    // The "mission/" filter also returns the 14 steps, which all flatten to this same line because
    // they carry no fail reason. Erasing them leaves the starts and ends. The attempt goes from 0
    // at the first start to 1 at the fail, and from 1 at the second start to 2 at the win.
    std::erase(missions, "mission/Step main_7 1 7");
    EXPECT_THAT(missions, ElementsAre("mission/Start main_7 0 7", "mission/Failed main_7 1 7 OutOfStars",
                                      "mission/Start main_7 1 7", "mission/Completed main_7 2 7"));
    EXPECT_THAT(Events(Publisher, "PowerUp", {"powerUpName", "additionalData.total_arrows"}),
                ElementsAre("in-game/PowerUp Hint 10"));
    // "/Purchase" matches both the store purchase and the coin revive. The revive has no
    // real-currency amount, so its line is shorter.
    EXPECT_THAT(
        Events(Publisher, "/Purchase",
               {"placement", "transaction.transactionName", "transaction.productsSpent.realCurrency.realCurrencyAmount",
                "additionalData.purchase_intent", "additionalData.mission_data.mission_name"}),
        ElementsAre("purchase/Purchase Market coins_500 0.99 MainMenu main_7",
                    "economy/Purchase revive_view OutOfStars main_7"));
    EXPECT_THAT(Events(Publisher, "ItemCollected", {"reward.rewardName"}),
                ElementsAre("in-game/ItemCollected level_complete"));
    EXPECT_THAT(Events(Publisher, "ad/Hide", {"placement", "adType", "levelNum"}), ElementsAre("ad/Hide revive RV 7"));

    // The fail has reset the level's count of ads, but not its ledger.
    EXPECT_THAT(Events(Publisher, "Completed",
                       {"additionalData.level_info.LevelId", "additionalData.current_status.journey_data.rvs_watched",
                        "additionalData.current_status.economy_data.Sink",
                        "additionalData.lifetime_status.journey_data.rvs_watched",
                        "additionalData.lifetime_status.journey_data.rv_revenue",
                        "additionalData.lifetime_status.journey_data.is_premium_user"}),
                ElementsAre(R"(mission/Completed 7 0 {"game_play":{"Hint":1},"Revive":{"Coin":300}} 1 0.25 true)"));
    // The win was reported as attempt 2, and the counter is back at 0 afterwards.
    EXPECT_EQ(Journey().GetLevelAttempts(), 0);
}

TEST_P(AStretchOfPlay, ReachesTheOtherBackEndsOnce) {
    Lines cloud = Events(Cloud, "", {"item_name", "location_id", "value"});
    // Impressions are left out; the clicks, results and level events that remain must match in
    // number and order.
    std::erase_if(cloud, [](const std::string& line) { return line.starts_with("monetisation_impression"); });
    EXPECT_EQ(
        cloud,
        (Lines{"monetisation_click_quivarn.coins_500_iap", "monetisation_success_quivarn.coins_500_MainMenu_iap",
               "in_app_purchase", "main_menu_button_clicked_play_clicked_full_screen", "level_start_7",
               "monetisation_click_revive_view_rv", "ad_impression 0.25", "custom_ad_impression_ga4 0.25", "rv_show_1",
               "monetisation_rv_success_revive_view_rv", "monetisation_click_revive_view_coin",
               "earn_virtual_currency OutOfStars revive_view", "spend_virtual_currency soft revive_view",
               "level_fail_7", "level_start_7", "level_complete_7", "earn_virtual_currency coin level_complete"}));
    EXPECT_EQ(Events(GameAnalytics, "", {"name", "status", "progression", "action", "placement"}),
              (Lines{"progression Start LevelId_7", "design rewarded_video_watched:revive", "ad RewardReceived revive",
                     "progression Fail LevelId_7", "design Level_Failed", "progression Start LevelId_7",
                     "progression Complete LevelId_7", "design Level_Completed"}));
    // The value with the completed level is padded to four digits, so level 7 is expected as
    // "0007".
    EXPECT_EQ(Events(Attribution, "", {"Revenue", "CallbackParameters.productID", "PartnerParameters.level_complete"}),
              (Lines{"revenue 0.99 quivarn.coins_500", "purchase quivarn.coins_500", "sku_coins_500", "power_up", "rv",
                     "rv_1", "level_fail", "level 0007"}));
}

TEST_F(AnalyticsTest, TheFirstSessionIsReportedOnceAndALevelLeftRunningIsAbandoned) {
    Arrive();
    const std::string installDate = Journey().AppInstallDate();
    Game.ReachBoard();
    // Relaunching while the level is running is what makes it abandoned. The logs are not cleared
    // in between, so they cover both sessions, and a single first_open shows that the second
    // session did not repeat it.
    Arrive();
    Game.ReachBoard();
    EXPECT_THAT(Events(Cloud, "first_open"), ElementsAre("first_open"));
    EXPECT_THAT(Events(GameAnalytics, "design", {"name"}), ElementsAre("design first_session"));
    EXPECT_THAT(Events(Publisher, "mission/"), ElementsAre("mission/Start", "mission/Abandoned", "mission/Start"));
    EXPECT_EQ(Journey().GetLevelAttempts(), 2);
    EXPECT_EQ(Journey().AppInstallDate(), installDate);
}

TEST_F(AnalyticsTest, AnInterstitialEarnsOnceAfterAReloadButIsNotCounted) {
    Arrive();
    Reload();
    ForgetEvents();
    // The rules are changed after the reload, just before the ad is asked for. Unlocking at level
    // 1 admits the player on level 7, and the two switches keep other views from coming up ahead
    // of the ad.
    AdConfigs& rules = Configs::RemoteAppConfigs().NonPayersAdConfigs;
    rules.InterstitialUnlockingLevel = 1;
    rules.CanShowAdConsentViewBeforeInter = false;
    rules.CanShowAdBreakViewBeforeInter = false;
    // Stays empty until the callback runs, which separates "not heard yet" from "heard that it was
    // not shown".
    std::optional<bool> wasShown;
    ASSERT_TRUE(Systems().AdSystem().ShowInterstitialAd({.CallBack = [&wasShown](bool shown) { wasShown = shown; },
                                                         .InterstitialPlacement = InterstitialPlacement::LevelStart,
                                                         .ForceShow = true}));
    WatchTheAd();
    Game.Until([&wasShown] { return wasShown.has_value(); }, "the game to hear that the ad closed");
    EXPECT_EQ(wasShown, true);
    EXPECT_THAT(Events(GameAnalytics, "ad", {"action", "type"}), ElementsAre("ad Show Interstitial"));
    EXPECT_THAT(Events(Attribution), ElementsAre("inter"));
    // The revenue is added once although the systems were reloaded, while the lifetime count stays
    // at 0. Comparing doubles exactly works here because 0.25 has an exact binary form.
    EXPECT_EQ(Journey().AdRevenue(), 0.25);
    EXPECT_EQ(Journey().GetLifeTimeInterstitialsWatchedCount(), 0);
}

TEST_F(AnalyticsTest, ACancelledPurchaseIsReportedAsAFailure) {
    Arrive();
    Buy("Cancel");
    EXPECT_THAT(Events(Cloud, "_fail_"), ElementsAre("monetisation_fail_quivarn.coins_500_MainMenu_iap"));
    // The logs were not cleared after the arrival, so this exact list also shows that arriving
    // alone sends attribution nothing.
    EXPECT_THAT(Events(Attribution, "", {"CallbackParameters.reason"}), ElementsAre("purchase_failed UserCancelled"));
    EXPECT_FALSE(Journey().IsPayingUser());
}

TEST_F(AnalyticsTest, ADeveloperStaysMarkedAndADebugBuildSendsTheCloudNothing) {
    // Reports one interaction from a fresh start, so the developer mark has to come from storage
    // and a changed configuration is in force. The logs are cleared between the start and the
    // call, leaving that interaction alone in them.
    const auto reportAtNextStart = [this] {
        Arrive();
        ForgetEvents();
        Systems().AnalyticsSystem().LogUIInteraction("a", "b", "c", "d", Json::Members{{"lives_count", 99}, {"e", 1}});
    };
    Arrive();
    Systems().AnalyticsSystem().DebugConsoleOpened(true);
    Game.Step();
    reportAtNextStart();
    EXPECT_THAT(Events(Cloud), ElementsAre("a_b_c_d_dev"));
    // The caller passes lives_count 99, but 5 is reported: a parameter that the event fills in
    // itself wins over the caller's. The unrelated "e" passes through unchanged.
    EXPECT_THAT(Events(Publisher, "", {"additionalData.dev_enabled", "additionalData.lives_count", "additionalData.e"}),
                ElementsAre("in-game/UIInteraction true 5 1"));

    Game.Configure("AnalyticsSystem", R"({"IsDebugBuild": true})");
    reportAtNextStart();
    EXPECT_THAT(Events(Cloud), IsEmpty());
}

TEST_F(AnalyticsTest, TheMediationsAdEventsReachThePublisherWithTheHighestLevelUnlocked) {
    using platform::AdFormat;
    Arrive();
    ForgetEvents();
    // The level system, not the saved counter, says which level the player has reached.
    Game.Set("CurrentLevel", 19);
    // The events are fired straight at the mediation, so the listeners are tested without showing
    // an ad.
    auto& mediation = platform::Service<platform::IAdMediation>();
    const auto ad = [](AdFormat format, std::string adUnit) {
        return platform::AdInfo{
            .Format = format, .AdUnit = std::move(adUnit), .Network = "Tester", .Placement = "home"};
    };
    const platform::AdError noFill{.Code = platform::AdErrorCode::NoFill};
    // Four events are fired per format, but three lines are expected for each: Displayed adds none
    // to the filtered list.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        mediation.Events(format).Loaded.Fire(ad(format, "unit"));
        mediation.Events(format).LoadFailed.Fire(ad(format, "unit"), noFill);
        mediation.Events(format).Displayed.Fire(ad(format, "unit"));
        mediation.Events(format).DisplayFailed.Fire(ad(format, "unit"), noFill);
    }
    mediation.Events(AdFormat::Banner).Loaded.Fire(ad(AdFormat::Banner, ""));
    mediation.Events(AdFormat::Banner).Loaded.Fire(ad(AdFormat::Banner, "unit"));
    mediation.Events(AdFormat::Banner).LoadFailed.Fire(ad(AdFormat::Banner, "unit"), noFill);
    mediation.Events(AdFormat::Banner).Displayed.Fire(ad(AdFormat::Banner, "unit"));

    Lines reports = Events(Publisher, "ad/",
                           {"placement", "adType", "adProvider", "levelNum", "adErrorType",
                            "additionalData.player_level", "additionalData.level_num", "additionalData.limit"});
    // Keeps the lines of the ads made here, known by their network "Tester". Failed loads name no
    // network and are kept by their "no_" placeholders instead.
    std::erase_if(reports, [](const std::string& line) { return !Contains(line, "Tester") && !Contains(line, "no_"); });
    // Every level reads 7, although the saved counter was set to 19. In "no_network 1 7" the 1 is
    // the error type and the 7 the player's level, as a failed load has no levelNum. Rewarded
    // lines add a level number and a limit, and banner lines carry no level at all.
    EXPECT_THAT(reports,
                ElementsAre("ad/Loaded home Interstitial Tester 7 7",
                            "ad/LoadFail no_placement Interstitial no_network 1 7",
                            "ad/ShowFail home Interstitial Tester 1 7", "ad/Loaded home RV Tester 7 7 7 1",
                            "ad/LoadFail no_placement RV no_network 1 7 7 1", "ad/ShowFail home RV Tester 1 7 7 1",
                            "ad/Loaded home Banner Tester", "ad/LoadFail no_placement Banner no_network 1"));
}

TEST_F(AnalyticsTest, EachSpendingBoundBelongsToTheHigherCategory) {
    using enum UserIAPSpendingCategory;
    Arrive();
    // The totals must rise, since each step adds only the difference to what is already booked:
    // from 9.5 to 10.0 it adds 0.5. That step moves the player from Minnow to Dolphin, so a total
    // equal to a bound counts for the category above it. 999.0 is still Whale and 1000.0 is
    // SuperWhale.
    for (const auto& [total, category] : {std::pair{0.0, Free},
                                          {9.5, Minnow},
                                          {10.0, Dolphin},
                                          {50.0, Shark},
                                          {100.0, Squid},
                                          {999.0, Whale},
                                          {1000.0, SuperWhale}}) {
        // The first round adds 0, which must leave the player Free and not paying.
        Journey().AddIAPRevenue(total - Journey().IAPRevenue());
        EXPECT_EQ(Journey().GetUserIAPSpendingCategory(), category) << total;
        EXPECT_EQ(Journey().IsPayingUser(), total > 0);
    }
}

} // namespace
} // namespace velkit
