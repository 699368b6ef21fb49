/*
 * Drives a coin bank that fills as levels are won, first through its free round and then its paid
 * one, on a whole running game. Most tests launch, fill the bank by winning levels or by calling
 * its progress method directly, then break it from its screen and compare the coin balance.
 * Settings and presets come before the launch that reads them. Relaunches in between show what was
 * saved: a payout, a hint already given, or a question already asked.
 */
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyView.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/liveops/LiveEventTest.h"

namespace velkit {

namespace {

class PiggyBankTest : public LiveEventTest {
protected:
    // One level adds 100 to the free piggy, so two wins reach its break point of 200, and a third
    // is cut off at the capacity of 250. A single win puts 900 in the paid one, past 500 and still
    // under 1000.
    PiggyBankTest() {
        Game.Configure("PiggyBank", R"({"UnlockingLevel": 6,
            "FreePiggyConfigs": {"CoinsPerLevel": 100, "BreakPoint": 200, "MaxCapacity": 250},
            "IAPPiggyConfigs": {"CoinsPerLevel": 900, "BreakPoint": 500, "MaxCapacity": 1000}})");
    }

    // Takes the full balance expected, not the gain. Reading it again after a relaunch catches
    // both a payout that was not saved and one that is given twice.
    void ExpectPaidOnce(int expected) {
        Game.UntilClosed(Views::PiggyView);
        UntilHomeAnswers();
        EXPECT_EQ(Coins(), expected);
        Game.Relaunch();
        UntilHomeAnswers();
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(Piggy().CurrentCoinsInPiggy(), 0);
    }

    /// Waits until the piggy's screen is open and its intro has ended with the corner buttons faded in.
    void UntilPiggyShown() {
        Game.Until(
            [this] {
                // The view counts as open while its buttons are still fading in, so the alpha is
                // checked too. The open check stands first because the view is fetched right after
                // it.
                return Game.IsOpen(Views::PiggyView) && Systems()
                                                                .UISystem()
                                                                .GetView(Views::PiggyView)
                                                                .As<PiggyView>()
                                                                .Refs()
                                                                .CloseButton->Group()
                                                                .Alpha() == 1;
            },
            "the piggy's intro to end");
    }

    static PiggyBankSystem& Piggy() { return Systems().LiveOpsSystem().Get<PiggyBankSystem>(); }
};

TEST_F(PiggyBankTest, FillsAndBreaksFreeTheFirstTimeAndPaidTheNext) {
    Game.Launch();
    WinAndGoHome();
    Game.Until([this] { return Game.Shows("100 / 250"); }, "the button's count");
    WinAndGoHome();
    Game.Until(Views::PiggyView);
    // Read once the piggy is on screen, after the coins of the level itself, so that the
    // difference is the piggy's payout alone.
    int before = Coins();
    Game.Tap("Break");
    ExpectPaidOnce(before + 200);

    WinAndGoHome();
    UntilPiggyShown();
    before = Coins();
    Game.Tap("Break");
    Game.Tap("Pay");
    ExpectPaidOnce(before + 900);
}

TEST_F(PiggyBankTest, ACancelledPurchaseLeavesItWholeAndCanBeTriedAgain) {
    // With the free round claimed, 900 coins lie between the paid break point and the capacity,
    // and the screen comes up after launch without a tap.
    Preset("PiggyBankState", static_cast<int>(LiveOpsStates::Breakable));
    Preset("PiggyBankFreeClaimed", true);
    Preset("PiggyBankCoins", 900);
    Game.Launch();
    UntilPiggyShown();
    const int before = Coins();
    Game.Tap("Break");
    Game.Tap("Cancel");
    Game.Tap("PurchaseFailedView/Ok");
    EXPECT_EQ(Coins(), before);

    Game.Tap("Break");
    Game.Tap("Pay");
    ExpectPaidOnce(before + 900);
}

// The corner buttons fade in once the rest of the screen has come in; the screen says it is coming in until they have.
TEST_F(PiggyBankTest, TheScreenIsComingInUntilItsCornerButtonsHaveFadedIn) {
    Preset("PiggyBankState", static_cast<int>(LiveOpsStates::Breakable));
    Preset("PiggyBankFreeClaimed", true);
    Preset("PiggyBankCoins", 900);
    Game.Launch();
    Game.Until(Views::PiggyView);
    Game.UntilEntered();
    const PiggyFullViewRefs& piggy = Systems().UISystem().GetView(Views::PiggyView).As<PiggyView>().Refs();
    EXPECT_FLOAT_EQ(piggy.CloseButton->Group().Alpha(), 1);
    EXPECT_FLOAT_EQ(piggy.InfoButton->Group().Alpha(), 1);
}

TEST_F(PiggyBankTest, PointsAtItsRulesOnceAndCannotBeBrokenEarly) {
    Game.Launch();
    WinAndGoHome();
    UntilHomeAnswers();
    Game.Tap("PiggyBank");
    Game.Until(Views::TutorialMaskView);
    // Relaunching while the mask is up shows that the hint counts as given once it has appeared,
    // even if the player did not follow it.
    Game.Relaunch();
    Game.Tap("PiggyBank");
    UntilPiggyShown();
    Game.Tap("Break");
    EXPECT_TRUE(Game.Shows("Save up more coins"));
    EXPECT_EQ(Piggy().CurrentCoinsInPiggy(), 100);
}

TEST_F(PiggyBankTest, AsksOnceAtItsBreakPointAndStopsAtItsCapacity) {
    Game.Launch();
    // The progress calls add the configured 100 whatever the 0 passed in: two of them make 200,
    // the break point, with no level played.
    Piggy().UpdateEventProgress(0);
    Piggy().UpdateEventProgress(0);
    Game.Step();
    Game.Relaunch();
    Game.Tap("PiggyView/Close");
    Game.Relaunch();
    UntilHomeAnswers();
    EXPECT_FALSE(Game.IsOpen(Views::PiggyView));

    Piggy().UpdateEventProgress(0);
    EXPECT_TRUE(Piggy().IsFull());
    // From 200 there is room for 50 of the next 100, and the amount earned is what went in. At 250
    // a further call adds nothing and leaves no coins to animate.
    EXPECT_EQ(Piggy().ProgressEarned(), 50);
    EXPECT_TRUE(Piggy().CanPlayCoinAddingAnimations());
    Piggy().UpdateEventProgress(0);
    EXPECT_EQ(Piggy().CurrentCoinsInPiggy(), 250);
    EXPECT_FALSE(Piggy().CanPlayCoinAddingAnimations());
}

TEST_F(PiggyBankTest, TakesRemoteValuesButNotAnEmptyCapacity) {
    Game.ExpectError("The remote payload of PiggyBank_System was ignored");
    Game.Launch();
    Game.Remote("PiggyBank_System", R"({"FreeMaxCapacity": 400, "IsFreeBreakPointEnabled": false})");
    Game.Until([] { return Piggy().CurrentPiggyData().MaxCapacity == 400; }, "the remote capacity");
    Game.Remote("PiggyBank_System", R"({"FreeMaxCapacity": 0})");
    Game.Until([this] { return Logged.Has("The remote payload of PiggyBank_System was ignored"); },
               "the empty capacity to be refused");
    // The check comes before the coins, so it sees 0, 100, 200 and 300. Passing 200 quietly proves
    // the break point is off, and being full at 400 proves the refused capacity of 0 changed
    // nothing.
    for (int level = 0; level < 4; ++level) {
        EXPECT_FALSE(Piggy().IsBreakableOrFull());
        Piggy().UpdateEventProgress(0);
    }
    EXPECT_TRUE(Piggy().IsFull());
}

TEST_F(PiggyBankTest, ALockedButtonSaysWhenItUnlocks) {
    Game.Configure("PiggyBank", R"({"UnlockingLevel": 24})");
    Game.Launch();
    Game.Tap("PiggyBank");
    EXPECT_TRUE(Game.Shows("Reach level 24 to unlock Piggy Bank!"));
}

TEST_F(PiggyBankTest, OpenedFromItsButtonItLeavesHomesQueueToWhatIsOut) {
    Game.Launch();
    UntilHomeAnswers();
    PopupsQueueSystem& queue = Systems().PopupSystem();
    bool isHeld = false;
    // The step sets a flag and does not move the queue on, so it stays out until the call at the
    // end of the test. Meanwhile, closing the piggy's views must not take the next turn.
    queue.SetRewardsQueue({[&isHeld] { isHeld = true; }}, LoadHomeContextType::None);
    ASSERT_TRUE(isHeld && queue.IsOut());
    const int waiting = queue.WaitingCount();

    Game.Tap("PiggyBank");
    Game.Until(Views::TutorialMaskView);
    Game.Tap("TutorialMaskView/Use");
    Game.Until(Views::PiggyInfoView);
    Game.Tap("PiggyInfoView/Continue");
    Game.UntilClosed(Views::PiggyInfoView);
    UntilPiggyShown();
    Game.Tap("PiggyView/Close");
    Game.UntilClosed(Views::PiggyView);
    EXPECT_TRUE(queue.IsOut());
    EXPECT_EQ(queue.WaitingCount(), waiting) << "the step out keeps its turn";
    queue.ExecutePopupsQueue();
    UntilHomeAnswers();
}

} // namespace

} // namespace velkit
