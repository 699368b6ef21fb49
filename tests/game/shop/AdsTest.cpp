/*
 * Checks when interstitials, rewarded videos, banners and the remove-ads offer appear, and what
 * each request reports back. Tests arrive in the game, loosen the live ad rules, move the clock
 * past a cooldown and then ask the ad system directly or tap through the screens. Outcomes collect
 * in one string, so their order can be compared as well as their values. Requests for home and the
 * remove-ads offer go through the popups queue, which several tests run by hand.
 */
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "game/shop/ShopTest.h"
#include "platform/IAdMediation.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"

namespace velkit {
namespace {

using enum InterstitialPlacement;

class Ads : public ShopTest {
protected:
    /// Open gates and no screens; cooldowns of 100, 60 and 90 seconds, and for payers 500.
    void ArriveWithAds() {
        Arrive();
        // A reference to the live configuration, so the changes count from the next request on,
        // without a relaunch.
        RemoteAppConfig& live = Configs::RemoteAppConfigs();
        for (AdConfigs* rules : {&live.NonPayersAdConfigs, &live.PayersAdConfigs}) {
            rules->CanShowInterstitialInFirstSession = true;
            // Level 6 leaves this gate open for the player used here; the gate test closes it with
            // 7.
            rules->InterstitialUnlockingLevel = 6;
            rules->CanShowAdConsentViewBeforeInter = false;
            rules->CanShowAdBreakViewBeforeInter = false;
        }
        Rules().FirstInterstitialAdDelay = 100;
        // The first interstitial waits for the delay above, the second 60 seconds, the third 90,
        // and later ones repeat the last entry.
        Rules().InterstitialAdDelays = {60, 90};
        live.PayersAdConfigs.InterstitialAdDelays = {500};
    }

    static AdConfigs& Rules() { return Configs::RemoteAppConfigs().NonPayersAdConfigs; }

    /// Its outcomes go to `Heard`, after its name.
    AdData Request(std::string name, InterstitialPlacement placement = LevelStart, bool force = false) {
        // The name is captured by value, because the callback may run long after this call has
        // returned. A plus stands for true, a minus for false.
        return {.CallBack = [this, name](bool result) { Heard += name + (result ? "+" : "-"); },
                .InterstitialPlacement = placement,
                .ForceShow = force};
    }

    // Forces by default, unlike Request, so the cooldown does not decide the answer. The returned
    // value only tells whether the request was accepted; its outcome reaches Heard later.
    bool Ask(std::string name, InterstitialPlacement placement = LevelStart, bool force = true) {
        return Systems().AdSystem().ShowInterstitialAd(Request(std::move(name), placement, force));
    }

    // Asks without force, so the cooldown counts. An ad that shows is watched to its end, which
    // leaves the screen free for the next call. The empty name means that each call adds just a
    // sign to Heard.
    bool ShowsAfter(double seconds, InterstitialPlacement placement = LevelStart) {
        Game.AdvanceClock(seconds);
        const bool isShown = Ask("", placement, false);
        if (isShown) {
            WatchAd();
        }
        return isShown;
    }

    /// Waits until the last outcome heard is this one.
    void UntilHeard(std::string_view outcome) {
        Game.Until([this, outcome] { return Heard.ends_with(outcome); }, fmt::format("the outcome {}", outcome));
    }

    std::string Heard;
};

TEST_F(Ads, InterstitialsKeepTheirPaceForEachKindOfPlayerAndStopOnceRemoved) {
    // These level-start interstitials are asked for at home, where no player meets one: the remove-ads offer that
    // follows them would wait there for the next arrival, and home would sit with it waiting.
    Game.Configure("FullScreenOffersFlow", R"({"Defaults": {"CanShowFullScreenOfferOnInterClosed": false}})");
    ArriveWithAds();
    // Each round asks 10 seconds too early and again on time: at 90 and 100, then 50 and 60, then
    // 80 and 90 twice. The early refusal does not restart the wait.
    for (const int cooldown : {100, 60, 90, 90}) {
        EXPECT_FALSE(ShowsAfter(cooldown - 10)) << cooldown;
        EXPECT_TRUE(ShowsAfter(10)) << cooldown;
    }
    OpenShop();
    Buy("coins_500");
    // The purchase makes the player a payer, whose delay is 500: refused at 480, shown 20 seconds
    // later.
    EXPECT_FALSE(ShowsAfter(480));
    EXPECT_TRUE(ShowsAfter(20));
    Buy("remove_ads");
    EXPECT_FALSE(ShowsAfter(10000));
    // Four rounds and the payer's pair give five times "-+"; the last minus is the request made
    // after ads were removed.
    EXPECT_EQ(Heard, "-+-+-+-+-+-");
}

TEST_F(Ads, EachGateRefusesEvenAForcedRequest) {
    ArriveWithAds();
    // A copy, not a reference, so that the open rules can be put back after each closed gate.
    const AdConfigs open = Rules();
    for (const auto* closed :
         {R"({"CanShowInterstitialAds": false})", R"({"CanShowInterstitialInFirstSession": false})",
          R"({"CanShowInterstitialOnPlayButton": false})", R"({"InterstitialUnlockingLevel": 7})"}) {
        // Each payload closes a single gate, and the request is forced, so a refusal can come from
        // that gate alone.
        Populate(Rules(), Json::Parse(closed));
        EXPECT_FALSE(Ask("")) << closed;
        Rules() = open;
    }
    // 1000 seconds is well past the first delay of 100, so the cooldown is not what refuses here.
    // The delay then starts over: refused at 90, shown at 100.
    EXPECT_FALSE(ShowsAfter(1000, LevelComplete)) << "the first win is spared";
    EXPECT_FALSE(ShowsAfter(90, LevelComplete)) << "and restarts the cooldown";
    EXPECT_TRUE(ShowsAfter(10, LevelComplete));
}

TEST_F(Ads, EveryRequestIsCalledBackOnce) {
    // The test moves the queue on as a view closing over home would, with nothing out.
    Game.ExpectError("moved on with nothing out");
    ArriveWithAds();
    // The ad break view comes up before the ad, so "a" is still under way when "b" is asked for.
    Rules().CanShowAdBreakViewBeforeInter = true;
    EXPECT_TRUE(Ask("a"));
    EXPECT_FALSE(Ask("b"));
    WatchAd();
    // "b" is refused on the spot, while "a" is answered only after its ad was watched.
    EXPECT_EQ(Heard, "b-a+");

    EXPECT_TRUE(Ask("c", Home));
    // Both are accepted, but the later request for home takes the place of the earlier one: "c" is
    // answered false, and "d" is the ad that shows.
    EXPECT_TRUE(Ask("d", Home));
    Systems().PopupSystem().ExecutePopupsQueue();
    WatchAd();
    EXPECT_TRUE(Ask("e", Home));
    // Ads are removed while "e" waits in the queue. Its turn still comes, but it ends with false
    // instead of an ad.
    Systems().AdSystem().RemoveAdsPurchased();
    Systems().PopupSystem().ExecutePopupsQueue();
    UntilHeard("e-");
    EXPECT_EQ(Heard, "b-a+c-d+e-");
}

TEST_F(Ads, BuyingOnTheConsentScreenSkipsTheAdAndStartsTheLevel) {
    ArriveWithAds();
    Rules().CanShowAdConsentViewBeforeInter = true;
    // Exactly the first delay, so that tapping Play is due an interstitial and with it the consent
    // screen.
    Game.AdvanceClock(100);
    Game.Tap("Play");
    Buy("AdConsentFullScreenView");
    Game.UntilBoardReady();
    EXPECT_EQ(Game.Get("IntersWatchedCount").AsInt(), 0);
    EXPECT_EQ(Coins(), 2500);
}

TEST_F(Ads, AVideoPaysOnlyWhenWatchedToItsEnd) {
    ArriveWithAds();
    IAdSystem& ads = Systems().AdSystem();
    // Leaves the interstitial cooldown long expired, so the refusal of "d" below can only come
    // from the video watched just before it.
    Game.AdvanceClock(1000);
    ads.ShowRewardedAd(Request("a"));
    // Only one video can be out at a time: "b" is refused at once and so is heard before "a".
    EXPECT_FALSE(ads.ShowRewardedAd(Request("b")));
    EXPECT_FALSE(Game.CanTap("Play"));
    Game.Tap("HouseAd/Abandon");
    UntilTheAdIsGone();
    ads.ShowRewardedAd(Request("c"));
    WatchAd();
    EXPECT_FALSE(Ask("d", LevelStart, false)) << "a video restarts the cooldown";

    Game.Service("ads", "failing");
    ads.ShowRewardedAd(Request("e"));
    UntilHeard("e-");
    // While the ad service fails, a video ends with false, but a forced interstitial ends with
    // true.
    Ask("f");
    UntilHeard("f+");
    EXPECT_FALSE(ads.ShowRewardedAd(Request("g")));
    Game.Service("ads", "online");
    // After the service recovers, a video has to load before the next request can succeed.
    Game.Until([] { return platform::Service<platform::IAdMediation>().IsReady(platform::AdFormat::Rewarded); },
               "a video loaded again");
    ads.ShowRewardedAd(Request("h"));
    WatchAd();
    EXPECT_EQ(Heard, "b-a-c+d-e-f+g-h+");
}

TEST_F(Ads, TheBannersCrossSellsAdRemoval) {
    Game.ExpectError("The remote payload of Ads_Configs was ignored");
    Arrive();
    // The empty list of delays makes the whole payload invalid, so the banner switch beside it is
    // not taken over either.
    Game.Remote("Ads_Configs", R"({"NonPayersAdConfigs": {"CanShowBannerAd": true, "InterstitialAdDelays": []}})");
    Game.Until([this] { return Logged.Has("The remote payload of Ads_Configs was ignored"); }, "the refusal");
    EXPECT_FALSE(Rules().CanShowBannerAd);
    Game.Remote("Ads_Configs", R"({"NonPayersAdConfigs": {"CanShowBannerAd": true, "BannerUnlockingLevel": 6}})");
    Game.Until([] { return Rules().CanShowBannerAd; }, "the payload");
    Game.ReachBoard();
    EXPECT_TRUE(Game.IsShown("HouseBanner"));
    // The cross does not simply close the banner; it leads to the store sheet for removing ads.
    Game.Tap("BannerCross");
    Game.Tap("StoreSheet/Pay");
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_FALSE(Game.IsShown("HouseBanner") || Game.IsShown("BannerCross"));
}

TEST_F(Ads, TheRemoveAdsOfferFollowsTheCountedInterstitial) {
    // The test moves the queue on as a view closing over home would, with nothing out.
    Game.ExpectError("moved on with nothing out");
    Game.Configure("FullScreenOffersFlow", R"({"Defaults": {"RemoveAdsOfferTriggerType": "fixed",
                                               "RemoveAdsOfferTriggerData": {"TriggerPoints": [2, 3]}}})");
    ArriveWithAds();
    for (int count = 1; count <= 3; ++count) {
        // 100 seconds covers each delay in use, 100, 60 and 90, so the loop counter equals the
        // number of interstitials shown.
        ASSERT_TRUE(ShowsAfter(100));
        if (count == 3) {
            // The third interstitial is a trigger point too, but ads are removed before the queue
            // runs, so no offer opens.
            Systems().AdSystem().RemoveAdsPurchased();
        }
        Systems().PopupSystem().ExecutePopupsQueue();
        ASSERT_EQ(Game.IsOpen(Views::RemoveAdsFullScreenOffer), count == 2);
        if (count == 2) {
            Game.Tap("Close");
        }
    }
}

TEST_F(Ads, TheRemoveAdsOfferThatARetryFindsWaitingStaysQueuedForHome) {
    Game.Configure("FullScreenOffersFlow", R"({"Defaults": {"RemoveAdsOfferTriggerType": "fixed",
                                               "RemoveAdsOfferTriggerData": {"TriggerPoints": [1]}}})");
    ArriveWithAds();
    Game.ReachBoard();
    // The first interstitial already triggers the offer, and since it is shown over a level, the
    // offer has to wait in the queue.
    ASSERT_TRUE(ShowsAfter(100));
    while (!puzzle::FindQuivarnController()->IsLevelFailed()) {
        Game.Blunder();
    }
    // The retry runs the queue for the level's own popups; the offer would open under the level, out of reach.
    Game.ReachBoard();
    EXPECT_FALSE(Game.IsOpen(Views::RemoveAdsFullScreenOffer));
    Game.Tap("Pause");
    Game.Tap("GamePause/Home");
    // Going home may first ask about the lost life or may lead straight to the offer, so either
    // one ends the wait.
    Game.Until([this] { return Game.CanTap("LifeDeduction/Quit") || Game.IsOpen(Views::RemoveAdsFullScreenOffer); },
               "the way home");
    if (Game.CanTap("LifeDeduction/Quit")) {
        Game.Tap("LifeDeduction/Quit");
    }
    Game.Until(Views::RemoveAdsFullScreenOffer);
    Game.Tap("RemoveAdsFullScreenOffer/Close");
}

TEST_F(Ads, TheRemoveAdsOfferComesEverySoManyInterstitialsEvenFromAShortenedList) {
    // The test moves the queue on as a view closing over home would, with nothing out.
    Game.ExpectError("moved on with nothing out");
    // The index of 5 lies beyond a list with a single point. The offer must still come after every
    // second interstitial, here the second and the fourth.
    Game.Remote("FullScreenOffers_System",
                R"({"RemoveAdsOfferTriggerData": {"TriggerPoints": [2], "ThresholdIndex": 5}})");
    ArriveWithAds();
    for (int count = 1; count <= 4; ++count) {
        ASSERT_TRUE(ShowsAfter(100));
        Systems().PopupSystem().ExecutePopupsQueue();
        ASSERT_EQ(Game.IsOpen(Views::RemoveAdsFullScreenOffer), count % 2 == 0);
        if (count % 2 == 0) {
            Game.Tap("Close");
        }
    }
    // Four interstitials have already moved past the first entry, and the list now has just one.
    // Its last entry applies: refused after 20 seconds, shown after 30.
    Rules().InterstitialAdDelays = {30};
    EXPECT_FALSE(ShowsAfter(20));
    EXPECT_TRUE(ShowsAfter(10));
}

TEST_F(Ads, TheConsentFormRemembersItsAnswer) {
    Arrive();
    const Future<> form = platform::Service<platform::IAdMediation>().ShowConsentForm();
    Game.Tap("ConsentForm/Allow");
    EXPECT_TRUE(form.Succeeded());
    // Arriving again shows that the answer was kept and not just held by the form.
    Arrive();
    EXPECT_TRUE(platform::Service<platform::IAdMediation>().HasUserConsent());
}

} // namespace
} // namespace velkit
