/*
 * Plays the timed offers through the running game: a test writes settings or saved state, arrives
 * at home, then moves the clock, sends a remote payload or buys, and reads from the offers system
 * or the screen which offer is out. Settings written with Configure come before the launch that is
 * to read them, while a Remote payload reaches a game already running and has to be waited for.
 * Clock moves add up within a test, so the days of each step count from the step before it.
 */
#include "Velkit/IAP/FullScreenOffersFlow/FullScreenOffersFlowSystem.h"
#include "Velkit/IAPOffers/Kinds/RotatingOfferSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "game/shop/ShopTest.h"
#include "support/HeldHomeQueue.h"

namespace velkit {
namespace {

constexpr double Day = 86400;

class TimedOffers : public ShopTest {
protected:
    void UnlockAutomaticOffers() {
        // Level 7 is where ShopTest starts the game, so an offer may open by itself at the next
        // Arrive.
        Game.Configure("offers/Starter", R"({"AutoFullScreenOfferUnlockingLevel": 7})");
        Game.Configure("offers/Rotating", R"({"AutoFullScreenOfferUnlockingLevel": 7})");
    }

    /// The name of the limited offer after so many more days.
    std::string LimitedAfter(double days) {
        // Zero days reads the present offer without moving the clock.
        Game.AdvanceClock(days * Day);
        const BaseIAPViewData offer = Offers().GetLimitedMarketOffer();
        return offer.IsOffer() ? offer.MonetizationData->Name : "";
    }

    void TapCoins() {
        Systems().FullScreenOffersFlowSystem().ResourceViewClicked(
            {.IAPOfferTriggerContext = "CoinsClick", .OnFlowClose = [this] { CoinsAtClose.push_back(Coins()); }});
        Game.Until([this] { return Game.IsOpen(Views::Shop) || Game.IsOpen(Views::BasicFullScreenOffer); },
                   "the shop or the offer");
    }

    static FullScreenOffersFlowRemoteData& Flow() { return Systems().FullScreenOffersFlowSystem().Settings(); }

    void CloseShop() {
        Game.Tap("Shop/Close");
        Game.UntilClosed(Views::Shop);
    }

    // The balance at the close of each flow that TapCoins began, in order. The size tells how many
    // flows have ended, and a value tells whether a purchase was granted before its flow closed.
    std::vector<int> CoinsAtClose;
};

TEST_F(TimedOffers, StarterPacksRunOutIntoTheOneTimeOfferAndStartOverAtTheUnlock) {
    Arrive();
    // The readings fall 1.9, 11.9 and 14.9 days after the arrival: inside the starter pack's two
    // days, then inside the explorer pack's time, then after both.
    EXPECT_EQ(LimitedAfter(1.9), "starter_pack");
    EXPECT_EQ(LimitedAfter(10), "explorer_pack");
    EXPECT_FALSE(Offers().GetOneTimeOffer().IsOffer());
    EXPECT_EQ(LimitedAfter(3), "");
    // A phone's clock is set outside the game: coming back, the button counts from the calendar again.
    Game.Background(1);
    Game.Until([this] { return !Game.IsShown("LimitedOffer"); }, "the button to go");
    OpenShop();
    ASSERT_TRUE(Game.IsShown("one_time_offer"));
    // A claim, even of the free gift, sets the one-time card aside until the shop is shown again.
    Game.Tap("daily_gift/Buy");
    EXPECT_FALSE(Game.IsShown("one_time_offer"));
    Game.Tap("GameMenu/Home");
    OpenShop();
    EXPECT_TRUE(Game.IsShown("one_time_offer"));

    UnlockAutomaticOffers();
    Arrive();
    EXPECT_TRUE(Game.IsOpen(Views::BasicFullScreenOffer));
    EXPECT_EQ(LimitedAfter(0), "starter_pack");
    // The clock has not moved since the offer opened by itself, so this second arrival falls
    // within its cool-down.
    Arrive();
    EXPECT_FALSE(Game.IsOpen(Views::BasicFullScreenOffer)) << "it is cooling down";
}

TEST_F(TimedOffers, TheButtonsCountdownHoldsPast2038AndUnderAClockSetBackBeforeIt) {
    Game.SetClock(DateTime(2100, 1, 1));
    Arrive();
    Game.Until([this] { return Game.Shows("1d 23h"); }, "two days, less the seconds since the start");
    Game.Background(86400);
    Game.Until([this] { return Game.Shows("23h 59m"); }, "the count to take the day away into account");

    // The pack still ends two days into 2100: 27,029 days and eleven and a half hours on.
    Game.Kill();
    Game.SetClock(DateTime(2026, 1, 1).AddSeconds(12.5 * 3600));
    Arrive();
    // From 2026 to 2100 there are 27,028 days, 18 of them leap days. Two more to the end, less
    // 12.5 hours, leave 27,029 days and 11.5 hours. That is over 2.3 billion seconds, more than a
    // signed 32-bit count can hold.
    EXPECT_TRUE(Game.Shows("27029d 11h"));
}

TEST_F(TimedOffers, TheRotationStepsToAndFroUntilPurchasesUseItUp) {
    UnlockAutomaticOffers();
    Arrive();
    Buy("BasicFullScreenOffer");
    EXPECT_EQ(LimitedAfter(0), "treasure_chest");
    EXPECT_EQ(LimitedAfter(30), "wizards_kit");
    // The second step goes back to the chest and not on to royal_hoard, which comes out only once
    // the other two are bought.
    EXPECT_EQ(LimitedAfter(2), "treasure_chest");
    // Each name is the offer expected after the purchase, not the one being bought: the first
    // round buys the chest and finds the kit.
    for (const auto* next : {"wizards_kit", "royal_hoard", ""}) {
        Game.Tap("LimitedOffer");
        Buy("BasicFullScreenOffer");
        EXPECT_EQ(LimitedAfter(0), next);
    }
    EXPECT_FALSE(Game.IsShown("LimitedOffer"));
    EXPECT_EQ(Coins(), 1500 + 2800 + 4500 + 12000);
}

TEST_F(TimedOffers, PayloadsNeverLeaveTheRotationWithoutAnOffer) {
    UnlockAutomaticOffers();
    Preset("StarterPackPurchased", true);
    Arrive();
    Game.Remote("RotatingOffer_System", R"({"AutoFullScreenOfferCoolDownDuration": 5})");
    // Without this wait the next check could pass on the settings from before the payload.
    Game.Until([] { return Offers().Get<RotatingOfferSystem>().Settings().AutoFullScreenOfferCoolDownDuration == 5; },
               "the payload");
    EXPECT_EQ(LimitedAfter(0), "treasure_chest");
    Game.Remote("RotatingOffer_System", R"({"ActiveProductIds": [23, 404]})");
    Game.Until([this] { return Game.Shows("Royal Hoard"); }, "the one offer left");
    // With one offer left, the rotation has to step from it to itself, twice over.
    EXPECT_EQ(LimitedAfter(2), "royal_hoard");
    EXPECT_EQ(LimitedAfter(2), "royal_hoard");
}

TEST_F(TimedOffers, AnOfferThatRunsOutOnScreenLetsHomeGoOn) {
    UnlockAutomaticOffers();
    Arrive();
    ASSERT_TRUE(Game.IsOpen(Views::BasicFullScreenOffer));
    // The starter pack's two days end while its view is open, and the view must close with no tap.
    Game.Background(2 * Day);
    Game.UntilClosed(Views::BasicFullScreenOffer);
    Game.Tap("LimitedOffer");
    EXPECT_TRUE(Game.Shows("Explorer Pack"));
    Game.Tap("Close");
    Game.Tap("Play");
    Game.UntilBoardReady();
}

TEST_F(TimedOffers, OpenedFromItsButtonAnOfferLeavesHomesQueueToWhatIsOut) {
    Arrive();
    // The arrival's own popups must be done first, or the queue held below would still have them
    // to show.
    Game.Until([this] { return IsHomeAtRest(); }, "home at rest");
    const HeldHomeQueue held;
    Game.Tap("LimitedOffer");
    Game.Tap("BasicFullScreenOffer/Close");
    Game.UntilClosed(Views::BasicFullScreenOffer);
    held.ExpectItKeepsItsTurn();
    Game.Until([this] { return IsHomeAtRest(); }, "home at rest again");
}

TEST_F(TimedOffers, EverySoManyTapsOnCoinsOpenTheOfferAndEachFlowClosesOnce) {
    // The second tap opens the offer, and then the very next one does. Taps one and four open the
    // shop directly, the fourth because the payload has switched the offer off.
    Game.Configure("FullScreenOffersFlow", R"({"ResourceViewsClickData": [{"TriggerPoints": [2, 1]}]})");
    Arrive();
    TapCoins();
    CloseShop();
    TapCoins();
    Game.Tap("BasicFullScreenOffer/Close");
    // Closing the offer unbought leads on to the shop, so the second flow is still open here and
    // ends only with CloseShop. Buying, as on the third tap, ends the flow with no shop after it.
    EXPECT_EQ(CoinsAtClose.size(), 1u);
    CloseShop();
    TapCoins();
    Buy("BasicFullScreenOffer");
    EXPECT_FALSE(Game.IsOpen(Views::Shop));

    Game.Remote("FullScreenOffers_System", R"({"CanShowContextualFullScreenOffer": false})");
    Game.Until([] { return !Flow().CanShowContextualFullScreenOffer; }, "the payload");
    TapCoins();
    CloseShop();
    EXPECT_EQ(CoinsAtClose, (std::vector{0, 0, 1500, 1500}));
}

TEST_F(TimedOffers, ResumingOpensAnOfferOnlyOverTheBareHomePage) {
    UnlockAutomaticOffers();
    Arrive();
    Game.Tap("BasicFullScreenOffer/Close");
    Game.Remote("FullScreenOffers_System", R"({"CanShowFullScreenOfferOnResumeHome": true})");
    Game.Until([] { return Flow().CanShowFullScreenOfferOnResumeHome; }, "the payload");
    TapCoins();
    // The time away outlasts the cool-down, so only the open shop holds the offer back; a single
    // second away is enough once the shop is closed.
    Game.Background(0.6 * Day);
    EXPECT_FALSE(Game.IsOpen(Views::BasicFullScreenOffer));
    CloseShop();
    Game.Background(1);
    Buy("BasicFullScreenOffer");
    EXPECT_EQ(CoinsAtClose.size(), 1u) << "the old tap's flow is over";
}

TEST_F(TimedOffers, AnOfferOpensOnResumingALevelAndAfterAWin) {
    UnlockAutomaticOffers();
    Arrive();
    Game.Tap("BasicFullScreenOffer/Close");
    Game.Remote("FullScreenOffers_System", R"({"CanShowFullScreenOfferOnResumeGameplay": true})");
    Game.Until([] { return Flow().CanShowFullScreenOfferOnResumeGameplay; }, "the payload");
    Game.ReachBoard();
    Game.Background(0.6 * Day);
    Game.Tap("BasicFullScreenOffer/Close");
    Game.UntilBoardReady();
    // The offer closed over the board has started a new cool-down. The two moves make 1.2 days,
    // still within the starter pack's two.
    Game.AdvanceClock(0.6 * Day);
    Game.Play(1);
    Game.Until([this] { return Game.CanTap("LevelComplete/Home"); }, "the way home");
    Game.Tap("LevelComplete/Home");
    Game.Until(Views::BasicFullScreenOffer);
}

TEST_F(TimedOffers, AnOfferUnderTheRevivePopupRevives) {
    Arrive();
    Game.ReachBoard();
    for (int star = 0; star < 3; ++star) {
        Game.Blunder();
    }
    Game.Until(Views::Revive);
    Buy("rescue_pack");
    Game.UntilBoardReady();
    EXPECT_EQ(Coins(), 900);
}

TEST_F(TimedOffers, AnOfferUnderTheLivesPopupGivesEndlessLives) {
    Arrive();
    Systems().LivesSystem().DeductLives(1);
    Game.Tap("SagaMainMenu/Lives");
    Buy("heart_pack");
    // The purchase itself closes the popup; nothing here taps it away.
    Game.UntilClosed(Views::LivesPopup);
    EXPECT_TRUE(Systems().LivesSystem().IsInfiniteLivesActive());
}

} // namespace
} // namespace velkit
