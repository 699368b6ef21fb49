/*
 * Drives the battle pass through the running game's own screens: joining, earning points, claiming
 * cards, buying the pass, and the bank that fills past the last tier. The fixture sets the clock
 * and a small reward table before launch, and JoinWith is the common start, leaving the pass's
 * screen open and at rest. A season ends in one of two ways: the clock moves under the running
 * game and UntilSeasonEnds waits for it, or ReturnOn moves it while the game is shut. Payments are
 * checked against the stored coin count, often after a relaunch, to show that a claim was saved
 * and is not paid twice.
 */
#include "Velkit/Events/EventManager.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassScrollController.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassView.h"
#include "Velkit/LiveOps/BattlePass/Screen/BattlePassViewConfigs.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Market/MarketViewModel.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Reloading/ApplicationReloaderSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/SeasonalTheme/SeasonalThemeSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "support/HomeTest.h"
#include "support/LevelBuilder.h"

namespace velkit {
namespace {

/// Tiers at 0, 10, 30 and 60 points. Every coin reward is a different power of two, so a sum says which were paid.
constexpr auto SmallTable = R"({"TotalNumberOfTiers": 3, "TiersData": [
    {"Target": 0, "FreeReward": {"RewardData": {"RewardType": "Coin", "Amount": 1}},
     "PremiumReward": {"RewardData": {"RewardType": "IncreaseTotalLives", "Amount": 3}, "IsSpecialReward": true}},
    {"Target": 10, "FreeReward": {"RewardData": {"RewardType": "Coin", "Amount": 2}},
     "PremiumReward": {"RewardData": {"RewardType": "Coin", "Amount": 4}}},
    {"Target": 30, "PremiumReward": {"RewardData": {"RewardType": "Avatar", "Amount": 1, "ItemId": 8}}},
    {"Target": 60, "FreeReward": {"RewardData": {"RewardType": "Coin", "Amount": 8}},
     "PremiumReward": {"RewardData": {"RewardType": "Coin", "Amount": 16}}}]})";

// Moving the clock here ends February's season. March has no small table configured, so its own
// table of 30 tiers is in use from then on.
const DateTime NextSeason(2026, 3, 1);

/// February's season, with the small table, and a bank that pays 64 coins for every 10 points, up to 200.
class BattlePassTest : public HomeTest {
protected:
    // Clock and tables are set before a test launches the game. The tenth of February picks the
    // season that SmallTable is configured for.
    BattlePassTest() {
        Game.SetClock(DateTime(2026, 2, 10));
        Game.Configure("BattlePass/February", SmallTable);
        Game.Configure("BattlePassConfigs",
                       R"({"UnlockingLevel": 7, "BankTarget": 10, "BankIncreament": 64, "BankLimit": 200})");
    }

    // Six entries bring the player up to level 7, the pass's UnlockingLevel.
    void Arrive() { ArriveWith({3, 3, 3, 3, 3, 3}); }

    /// Ends on the pass's screen, with the points won and nothing claimed.
    void JoinWith(int points) {
        // Must be set before Arrive: during the tutorial the screen's Close button cannot be
        // tapped, so the steps below would get stuck.
        Preset("BattlePassTutorialShown", true);
        Arrive();
        Game.Tap("Join");
        Game.Tap("BattlePassView/Close");
        // The points come in while the screen is closed, so opening it again makes the bar count
        // up to them.
        EventManager::DoFireAddBalloonsEvent(points);
        Game.Tap("BattlePass");
        UntilScreenRests();
    }

    /// Waits until the pass's screen is open, its bar has counted up to the points and its column has stopped.
    void UntilScreenRests() {
        // The step is worked out again at each poll. With 25 points the tier from 10 to 30 is
        // under way, so the text to wait for is 15/20. IsOpen stands first, so that IsColumnMoving
        // looks up the view only once it is open.
        Game.Until(
            [this] {
                const ProgressStep now = CurrentStep(Access());
                return Game.IsOpen(Views::BattlePassView) && Game.Shows(fmt::format("{}/{}", now.Start, now.Target)) &&
                       !IsColumnMoving();
            },
            "the pass's screen to rest");
    }

    // The column moves by a tween on the scroll area's content, so that node is asked, not the
    // view. Static, so that waits can call it without capturing the test.
    static bool IsColumnMoving() {
        auto& screen = Systems().UISystem().GetView(Views::BattlePassView).As<BattlePassView>();
        return tween::IsTweening(dynamic_cast<ui::ScrollArea&>(screen.Refs().Scroll->GetNode()).Content());
    }

    // Needs the pass's screen open, and leaves it open. The wait covers both the purchase and the
    // locks on the cards, so that a premium card can be claimed straight afterwards.
    void Buy() {
        Game.Tap("Activate");
        Game.Tap("BattlePassPurchaseView/Buy");
        Game.Tap("Pay");
        Game.UntilClosed(Views::BattlePassPurchaseView);
        Game.Until([this] { return Access().IsPremium() && !Game.IsShown("BattlePassView/Lock"); },
                   "the premium cards to unlock");
    }

    // Cards are named by track and tier index, counted from 0: Premium1 is the premium reward at
    // 10 points. Also fits a card that is already claimed, as a column that stays still ends the
    // wait.
    void Claim(std::string_view card) {
        Game.Tap(card);
        Game.Until([] { return !IsColumnMoving(); }, "the column to move on");
    }

    // The game is killed before the clock moves, so it meets the new day at launch and never sees
    // the season end while running.
    void ReturnOn(DateTime day) {
        Game.Kill();
        Game.SetClock(day);
        Game.Launch();
    }

    void UntilSeasonEnds() {
        Game.Until([] { return !TheBattlePass().IsInProgress(); }, "the season's end");
    }

    int Coins() const { return FromJson<int>(Game.Get("Coins")); }
    static BattlePassAccessSystem& Access() { return TheBattlePass().BattlePassAccessSystem(); }
};

using BattlePassTablesTest = HomeTest;

// Built on HomeTest rather than BattlePassTest, so that February is checked with its own table and
// not the small one.
TEST_F(BattlePassTablesTest, EveryMonthCanBeFinishedAndPaysOnlyWhatExists) {
    Launch();
    for (const Month month : EnumValues<Month>()) {
        SCOPED_TRACE(NameOf(month));
        const auto table = BattlePassSeasonalTierConfig::Load(month);
        EXPECT_EQ(table.NumberOfTiers(), 30);
        // 28 days is the shortest month, so a limit of 280 points can be met in every season.
        EXPECT_LE(table.TiersData.back().Target, 28 * 10) << "ten plain wins a day";
        for (const TierData& tier : table.TiersData) {
            for (const BattlePassRewardData& slot : {tier.FreeReward, tier.PremiumReward}) {
                // Fails both ways: for extra lives without the special mark, and for the mark on
                // any other reward.
                EXPECT_EQ(slot.IsSpecialReward, slot.RewardData.RewardType == RewardType::IncreaseTotalLives);
                Systems().RewardSystem().GiveReward(slot.RewardData, RewardSourceType::none);
            }
        }
        // The enum counts months from 0 and DateTime from 1. The theme has to change before Look
        // is called, so that each month's own look is tried.
        Systems().SeasonalThemeSystem().UpdateSeasonalTheme(DateTime(2026, static_cast<int>(month) + 1, 1));
        EXPECT_NO_THROW(TheBattlePass().Look());
    }
    // Searched last, once every month's rewards have been given, because these problems show in
    // the log and not as a failed call.
    EXPECT_FALSE(Logged.Has("Unhandled reward"));
    EXPECT_FALSE(Logged.Has("to claim"));
}

TEST_F(BattlePassTest, DecliningMovesHomeOnAndTheInvitationComesAgain) {
    Arrive();
    Game.Tap("BattlePassJoinView/Close");
    ComeHome();
    Game.Tap("BattlePassJoinView/Close");
    UntilSettled();
    EXPECT_FALSE(Game.CanTap("BattlePass"));

    // Points won before joining are not collected, and a relaunch brings the invitation back a
    // third time.
    TheBattlePass().UpdateEventProgress(5);
    EXPECT_EQ(Access().CurrentProgress(), 0);
    Game.Relaunch();
    Game.Until(Views::BattlePassJoinView);
}

// The only test here that leaves the tutorial on. Its board has a single arrow, so one move wins
// the level.
TEST_F(BattlePassTest, ANewcomerJoinsIsShownRoundAndEarnsAPointByWinning) {
    KeepsEndScreens = true;
    UseBoard(7, LevelBuilder(4, 4).Arrow({{2, 1}, {1, 1}}));
    Arrive();
    Game.Tap("Join");
    Game.Until([this] { return Game.IsShown("Tutorial/Callout"); }, "the tutorial's first step");
    EXPECT_FALSE(Game.CanTap("BattlePassView/Close"));
    // Tier 0 has a target of 0 points, so its free coin can be claimed before anything is won.
    Game.Tap("Free0");
    EXPECT_EQ(Coins(), 1);
    Game.Tap("Tutorial/Continue");
    Game.Tap("BattlePassInfoView/Continue");
    Game.Tap("Tutorial/Continue");
    Game.Tap("BattlePassPurchaseView/Close");
    Game.Tap("BattlePassView/Close");

    Game.Play(1);
    Game.Until([] { return Access().CurrentProgress() == 1; }, "the point");
    // The relaunch shows that both the point and the finished tutorial were saved. One point of
    // the ten for tier 1 reads 1/10.
    Game.Relaunch();
    Game.Tap("BattlePass");
    UntilScreenRests();
    EXPECT_TRUE(Game.Shows("1/10"));
    EXPECT_TRUE(Game.CanTap("BattlePassView/Close")) << "the tutorial came again";
}

TEST_F(BattlePassTest, OpenedFromItsButtonTheScreenLeavesHomesQueueToWhatIsOut) {
    Preset("BattlePassTutorialShown", true);
    Arrive();
    Game.Tap("Join");
    Game.Tap("BattlePassView/Close");
    UntilHomeAnswers();
    PopupsQueueSystem& queue = Systems().PopupSystem();
    bool isHeld = false;
    // The step sets the flag and does nothing to move the queue on, so the queue stays out until
    // ExecutePopupsQueue is called at the end.
    queue.SetRewardsQueue({[&isHeld] { isHeld = true; }}, LoadHomeContextType::None);
    ASSERT_TRUE(isHeld && queue.IsOut());
    const int waiting = queue.WaitingCount();

    Game.Tap("BattlePass");
    UntilScreenRests();
    Game.Tap("BattlePassView/Close");
    Game.UntilClosed(Views::BattlePassView);
    EXPECT_TRUE(queue.IsOut());
    EXPECT_EQ(queue.WaitingCount(), waiting) << "the step out keeps its turn";
    queue.ExecutePopupsQueue();
    UntilHomeAnswers();
}

TEST_F(BattlePassTest, ACardPaysOnceAndOtherwiseSaysWhyNot) {
    // 25 points reach tier 1 (10) but not tier 2 (30) or tier 3 (60), which gives a claimable, a
    // claimed and a locked card to tap.
    JoinWith(25);
    EXPECT_TRUE(Game.Shows("15/20"));
    Claim("Free1");
    Game.Tap("Free1");
    EXPECT_TRUE(Game.Shows("already claimed"));
    Game.Tap("Free3");
    EXPECT_TRUE(Game.Shows("Collect more love letters"));
    Game.Tap("Premium3");
    EXPECT_TRUE(Game.Shows("Activate the pass and collect"));
    // Tier 1 is reached, so only the pass is missing and the tap offers it for sale. Premium3
    // above lacks the points too, and just says so.
    Game.Tap("Premium1");
    Game.Until(Views::BattlePassPurchaseView);
    EXPECT_EQ(Coins(), 2);

    Game.Relaunch();
    Game.Tap("BattlePass");
    UntilScreenRests();
    Claim("Free1");
    EXPECT_EQ(Coins(), 2);
}

// 85 points are 25 past the last tier: two full banks of 10, worth 2 * 64 = 128 coins, with 5
// points left over.
TEST_F(BattlePassTest, ABoughtSeasonThatEndsWhileAwayPaysEverythingOnceAcrossRelaunches) {
    JoinWith(85);
    Buy();
    Claim("Premium0");
    Claim("Premium1");
    // The usual five lives plus the three of Premium0. They last for the season only, so the count
    // is back at 5 once it has ended.
    EXPECT_EQ(Game.Get("MaxLivesCount"), Json(8));

    ReturnOn(NextSeason.AddSeconds(3600));
    Game.Until(Views::BattlePassFinishView);
    EXPECT_TRUE(Game.Shows("Sweetheart Pass"));
    EXPECT_EQ(Game.Get("MaxLivesCount"), Json(5));
    Game.Tap("BattlePassFinishView/Continue");
    Game.Tap("BattlePassClaimBankView/Claim");
    EXPECT_EQ(Coins(), 4 + 128);

    // The bank was paid before this relaunch and the tiers were not. All coin cards together make
    // 1 + 2 + 8 + 4 + 16 = 31. Premium1's 4 are already paid, so claiming the rest adds 27.
    Game.Relaunch();
    Game.Tap("BattlePassFinishView/Close");
    Game.Tap("BattlePassClaimRewardsView/Claim");
    Game.Relaunch();
    Game.Until(Views::BattlePassJoinView);
    EXPECT_EQ(Coins(), 31 + 128);
    EXPECT_TRUE(Game.Shows("Blossom Pass"));
    EXPECT_FALSE(Access().IsPremium());
    EXPECT_EQ(Access().CurrentProgress(), 0);
}

// Takes the two payments in the opposite order to the test above. Nothing was claimed earlier, so
// the rewards pay the full 31 coins and the bank 128.
TEST_F(BattlePassTest, TheBankIsPaidOnceWhenClaimAllComesFirst) {
    JoinWith(85);
    Buy();
    Game.SetClock(NextSeason);
    UntilSeasonEnds();
    // Opened here outside home's queue, to take them out of its order: as they close, they find nothing out.
    Game.ExpectError("moved home's queue on, but nothing is out");
    TheBattlePass().ShowPopup(Views::BattlePassClaimRewardsView);
    Game.Tap("BattlePassClaimRewardsView/Claim");
    TheBattlePass().ShowPopup(Views::BattlePassClaimBankView);
    Game.Tap("BattlePassClaimBankView/Claim");
    EXPECT_EQ(Coins(), 31 + 128);
    EXPECT_TRUE(TheBattlePass().IsAvailable());
    // The old bank has just been claimed, so a flag carried over would read true here and cost the
    // player the next payment.
    EXPECT_FALSE(Access().IsBankBalanceClaimed()) << "the new season's bank";
}

TEST_F(BattlePassTest, ThePassIsOffSaleOnceTheSeasonEndsAndOnSaleAgainInTheNext) {
    JoinWith(0);
    Buy();
    Game.Tap("BattlePassView/Close");
    Game.SetClock(NextSeason);
    UntilSeasonEnds();
    ComeHome(LoadHomeContextType::HomeClicked);
    Game.Tap("BattlePassFinishView/Continue");
    ComeHome(LoadHomeContextType::HomeClicked);
    Game.Tap("Join");
    UntilScreenRests();
    // The small table stops at tier 3, so a card for tier 30 can only come from the new season.
    EXPECT_TRUE(Game.IsShown("Free30")) << "the rows of March's table";

    Game.Tap("Activate");
    Game.Until([this] { return Game.CanTap("BattlePassPurchaseView/Buy"); }, "the buy button");
    // All 31 days of March pass with the purchase view open, so the view itself has to close the
    // sale.
    Game.Background(31 * 86400);
    Game.Until([this] { return Game.Shows("COMPLETED"); }, "the timer's end");
    EXPECT_FALSE(Game.CanTap("BattlePassPurchaseView/Buy"));
}

// A signed 32-bit count of seconds runs out in January 2038. The year 2100 is no leap year, so the
// tenth of February is 19 days before the first of March.
TEST_F(BattlePassTest, TheTimerHoldsPast2038AndUnderAClockSetBackBeforeIt) {
    Game.SetClock(DateTime(2100, 2, 10));
    JoinWith(0);
    EXPECT_TRUE(Game.Shows("18d 23h")) << "to the first of March, less the seconds since the start";

    // The season still ends on the first of March 2100: 27,047 days on, less those seconds.
    Game.Tap("BattlePassView/Close");
    ReturnOn(DateTime(2026, 2, 10));
    Game.Tap("BattlePass");
    UntilScreenRests();
    // The saved end is kept although the clock went back. The span alone is about 2.34 billion
    // seconds, more than a signed 32-bit number holds.
    EXPECT_TRUE(Game.Shows("27046d 23h"));
}

TEST_F(BattlePassTest, APurchaseConfirmedAfterTheEndIsStillPaid) {
    JoinWith(10);
    Claim("Free1");
    Game.SetClock(NextSeason);
    UntilSeasonEnds();
    ASSERT_TRUE(TheBattlePass().IsFinished());
    // Called directly, as a store's late confirmation would arrive. Free0's 1 coin and Premium1's
    // 4 are then due, while Free1 is already claimed. Premium0's extra lives are not in the list,
    // as their season is over.
    TheBattlePass().BattlePassPurchased();
    EXPECT_EQ(TheBattlePass().GetRewards(),
              std::vector{GameReward(RewardType::Coin, 1 + 4, GameItemSource::BattlePass)});
}

TEST_F(BattlePassTest, ExtraLivesClaimedAfterTheEndDoNotReachTheNextSeason) {
    JoinWith(0);
    Buy();
    Game.SetClock(NextSeason);
    UntilSeasonEnds();
    // The screen is still open from before the end, so the card can be tapped late. Three lives
    // kept from it would make the count 8 in the new season.
    Claim("Premium0");
    Game.Relaunch();
    Game.Tap("BattlePassFinishView/Continue");
    ASSERT_TRUE(TheBattlePass().IsAvailable());
    EXPECT_EQ(Game.Get("MaxLivesCount"), Json(5));
}

TEST_F(BattlePassTest, ACancelledPurchaseUnlocksNothingAndCanBeTriedAgain) {
    JoinWith(10);
    Game.Tap("Activate");
    Game.Tap("BattlePassPurchaseView/Buy");
    Game.Tap("StoreSheet/Cancel");
    Game.Tap("PurchaseFailedView/Close");
    EXPECT_FALSE(Access().IsPremium());

    // The purchase view stays open after a failure, so Buy is tapped again without going through
    // Activate.
    Game.Tap("BattlePassPurchaseView/Buy");
    Game.Tap("Pay");
    Game.UntilClosed(Views::BattlePassPurchaseView);
    EXPECT_TRUE(Access().IsPremium());
}

TEST_F(BattlePassTest, TheShopsCardRefusesATapOnceTheSeasonIsOver) {
    JoinWith(0);
    Game.Tap("BattlePassView/Close");
    Game.Tap("GameMenu/Market");
    Game.Until([this] { return Game.IsShown("battle_pass/Buy"); }, "the shop's pass card");
    // The card is already on show when the season ends, so the tap itself must be refused.
    Game.SetClock(NextSeason);
    UntilSeasonEnds();
    Game.Tap("battle_pass/Buy");
    Game.Wait(1); // long enough for the store's sheet to have opened
    EXPECT_TRUE(Game.Shows("Finished"));
    EXPECT_FALSE(Game.IsShown("StoreSheet"));
}

TEST_F(BattlePassTest, ThePassBoughtOnTheWayToMoreLivesBringsFive) {
    JoinWith(0);
    Game.Tap("BattlePassView/Close");
    // Empties the lives first, so that the five at the end can only have come with the pass.
    Systems().LivesSystem().AddLives(-5);
    ASSERT_EQ(Game.Get("LivesCount"), Json(0));
    Systems().UISystem().ShowView({Views::Shop, MarketViewModel{.IAPOfferTriggerContext = "LivesPopup"}});
    Game.Until([this] { return Game.CanTap("battle_pass/Buy"); }, "the shop's pass card");
    Game.Tap("battle_pass/Buy");
    Game.Tap("Pay");
    Game.Until([this] { return Access().IsPremium() && Game.Get("LivesCount") == Json(5); }, "the pass and its lives");
    EXPECT_TRUE(Access().IsPremium());
    EXPECT_EQ(Game.Get("LivesCount"), Json(5));
}

TEST_F(BattlePassTest, AReloadUnderTheOpenScreenKeepsTheSeasonAndTheNextOneGetsItsRows) {
    JoinWith(10);
    Claim("Free1");
    Systems().ApplicationReloaderSystem().ReloadSubscription().Notify(&IReload::Uninitialize);
    Systems().Reload();
    Game.Until([this] { return Game.CanTap("BattlePass"); }, "home after the reload");
    // 10 + 5 = 15 shows that the reloaded pass hears the event exactly once: a listener left over
    // from before would make it 20, a lost one 10.
    EventManager::DoFireAddBalloonsEvent(5);
    EXPECT_EQ(Access().CurrentProgress(), 15);
    Game.Tap("BattlePass");
    UntilScreenRests();
    // Free1 was claimed before the reload, so this tap must pay nothing and the coins stay at 2.
    Claim("Free1");
    EXPECT_EQ(Coins(), 2);
    Game.Tap("BattlePassView/Close");

    Game.SetClock(NextSeason);
    UntilSeasonEnds();
    ComeHome(LoadHomeContextType::HomeClicked);
    Game.Tap("BattlePassFinishView/Continue");
    ComeHome(LoadHomeContextType::HomeClicked);
    Game.Tap("Join");
    UntilScreenRests();
    EXPECT_TRUE(Game.IsShown("Free30"));
}

TEST_F(BattlePassTest, AnExpiredSeasonLeavesNoQuitWarning) {
    JoinWith(0);
    ReturnOn(NextSeason.AddMonths(3));
    Game.Until(Views::BattlePassFinishView);
    EXPECT_FALSE(Systems().WarningSystem().CanShowWarnings());
}

TEST_F(BattlePassTest, DamagedAndShortSavesAreMadeGood) {
    Game.ExpectError("is unreadable and was ignored");
    JoinWith(60);
    // A tier index past the last tier, and a state list with two entries for a table of four. Tier
    // 3, reached at 60 points, has no entry and must count as unclaimed.
    Game.Set("BattlePassSeasonalTierIndex", 12);
    Game.Set("BattlePassTiersState", R"([{}, {"FreeRewardClaimState": true}])");
    Game.Relaunch();
    EXPECT_EQ(Access().NumberOfTiers(), 3);
    // Tier 0 never counts, tier 1 is claimed and tier 2's free slot is empty.
    EXPECT_EQ(Access().GetUnclaimedTiersCount(), 1);
    EXPECT_EQ(Access().GetNearestUnclaimedTier(0), 3);

    // Text that does not parse is dropped, and the claim on tier 1 with it. Tiers 1 and 3 are then
    // unclaimed, each one step away from tier 2.
    Game.Set("BattlePassTiersState", "[{");
    Game.Relaunch();
    EXPECT_EQ(Access().GetUnclaimedTiersCount(), 2);
    EXPECT_EQ(Access().GetNearestUnclaimedTier(2), 1) << "a tie goes to the lower";
}

TEST_F(BattlePassTest, NewPointsAreReplayedTierByTierAndThenThroughTheBank) {
    JoinWith(25);
    // JoinWith has already shown the 25 points on the screen, so nothing is left to replay.
    EXPECT_TRUE(StepsSinceLastVisit(Access()).empty());
    Access().UpdateProgress(50);
    // From 25 to 75 points: tier 2 goes from 15 to its full 20, tier 3 fills its 30, and the last
    // 15 fill one bank and half of the next. Steps in the bank have no tier number.
    const std::vector<ProgressStep> expected{{2, 15, 20, 20}, {3, 0, 30, 30}, {{}, 0, 10, 10}, {{}, 0, 5, 10}};
    EXPECT_EQ(StepsSinceLastVisit(Access()), expected);
    EXPECT_EQ(Access().BankBalance(), 64);
    EXPECT_FALSE(Access().CanClaimBankBalance()) << "without the pass";

    // Added to 75, this goes past the largest int, and must not wrap to a negative total. The
    // limit of 200 is no multiple of 64, so the balance is cut off at it exactly.
    Access().UpdateProgress(std::numeric_limits<int>::max());
    EXPECT_EQ(Access().BankBalance(), 200);
}

TEST_F(BattlePassTest, WithoutNewPointsTheScreenSweepsToTheFirstUnclaimedTierAndRestsAWholeTierOn) {
    // Twelve tiers, ten points apart; the free track starts at tier 3, so that is the first to claim.
    std::string tiers;
    // Thirteen rows, as tier 0 comes on top of the twelve. Without the pass the premium cards of
    // tiers 0 to 2 cannot be claimed, so they are passed over.
    for (int tier = 0; tier <= 12; ++tier) {
        const char* track = tier < 3 ? "PremiumReward" : "FreeReward";
        tiers += fmt::format(R"({}{{"Target": {}, "{}": {{"RewardData": {{"RewardType": "Coin", "Amount": 1}}}}}})",
                             tier == 0 ? "" : ",", tier * 10, track);
    }
    // Replaces the fixture's small table, so it must come before JoinWith launches the game.
    Game.Configure("BattlePass/February", fmt::format(R"({{"TotalNumberOfTiers": 12, "TiersData": [{}]}})", tiers));
    JoinWith(55);
    // The first visit used up the new points. Only on a second one does the screen have nothing to
    // replay.
    Game.Tap("BattlePassView/Close");
    Game.Tap("BattlePass");
    UntilScreenRests();

    ASSERT_EQ(Access().GetFirstUncliamedTier(), 3);
    auto& screen = Systems().UISystem().GetView(Views::BattlePassView).As<BattlePassView>();
    // Rows start at tier 0, so tier 3's top is three tier heights down, and a whole tier further
    // makes the four expected below.
    auto& column = dynamic_cast<ui::ScrollArea&>(*screen.GetNode().FindDescendant("Tiers"));
    // The middle of the view lies a whole tier past the tier's top, counted without the tickets' strip.
    EXPECT_NEAR(column.Offset() + column.Height() / 2, BattlePassViewConfigs::Get().TierHeight * 4, 1);
}

TEST_F(BattlePassTest, ARecyclingListCanServeTheSameRows) {
    JoinWith(10);
    auto& screen = Systems().UISystem().GetView(Views::BattlePassView).As<BattlePassView>();
    BattlePassScrollController source(screen, screen);
    auto& list = ui::AddRecyclingList(screen.GetNode(), "Recycled").Stretch().Blocking();
    list.SetSource(source);
    // The prefix picks the card in the added list, as the screen's own column has a Free1 too.
    Claim("Recycled/Free1");
    EXPECT_EQ(Coins(), 2);
    // Rows 0 to 3 are the small table's tiers, and the bank follows them as row 4.
    EXPECT_TRUE(list.CellAt<BattlePassBankView>(4));
}

} // namespace
} // namespace velkit
