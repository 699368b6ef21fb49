/*
 * Buys offers that are met away from the standing shelves and checks that each payment is granted
 * exactly once. One helper takes a product through a failing store, where neither answer may
 * change coins or records, and then through a working one, where a single claimed record must
 * appear. Another kills the game at successive frames after paying and launches it twice more.
 * Both take a function that brings the buy button on screen, so the same checks serve the home
 * screen, the shop and the popups.
 */
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "game/shop/ShopTest.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"

namespace velkit {
namespace {

constexpr double Day = 86400;

// Counts the clock's ticks, so that a test can wait for the next one.
struct TickCounter : Object, IClock {
    void Tick() override { ++Ticks; }
    int Ticks = 0;
};

/// The products that are sold away from the shop's standing shelves, each where a player meets it.
class OfferPurchases : public ShopTest {
protected:
    /// `reach` brings the product's button on screen, as often as asked, and answers its name.
    void ExpectCancelledFailedAndBought(const std::string& entry, const std::function<std::string()>& reach) {
        SCOPED_TRACE(entry);
        const int coins = Coins();
        const int records = RecordCount();
        Game.Service("store", "failing");
        // With the store failing, paying must end like cancelling: the failure view appears, and
        // coins and records stay as they were.
        for (const std::string answer : {"Cancel", "Pay"}) {
            // The button is reached anew for each attempt, because the last one may have closed
            // the view it stood in.
            Game.Tap(reach());
            Game.Tap("StoreSheet/" + answer);
            Game.Tap("PurchaseFailedView/Ok");
            Game.UntilClosed(Views::PurchaseFailedView);
            EXPECT_EQ(Coins(), coins);
            EXPECT_EQ(RecordCount(), records);
        }
        Game.Service("store", "online");
        Game.Tap(reach());
        Game.Tap("StoreSheet/Pay");
        Game.UntilClosed(Views::ProcessingView);
        UntilClaimed(records + 1);
        EXPECT_EQ(Systems().IAPSystem().IAPRecordList().Records.back().SkuId, "quivarn." + entry);
        // Compares the balance with each coin reward on its own, so an entry may hold at most one.
        // Entries without coins are checked by their record alone.
        for (const GameReward& reward : IAPCatalogue::Get().Entry(entry).Rewards) {
            if (reward.RewardType == RewardType::Coin) {
                EXPECT_EQ(Coins(), coins + static_cast<int>(reward.Amount));
            }
        }
    }

    /// Waits until the book holds this many purchases, the last of them with its reward claimed.
    void UntilClaimed(int records) {
        Game.Until(
            [records] {
                // The size is compared first, so the last record is read only when the book has
                // reached the wanted count. That count must be at least 1.
                const auto& book = Systems().IAPSystem().IAPRecordList().Records;
                return std::ssize(book) == records && book.back().IAPRecordStatus() == IAPRecordStatus::RewardClaimed;
            },
            fmt::format("purchase {} to be claimed", records));
    }

    /// Pays on a new install, kills the game so many frames later, and wants `isGranted` exactly when it was paid.
    void ExpectKillsGrantOnce(const std::string& entry, const std::function<std::string()>& reach,
                              const std::function<bool()>& isGranted) {
        // Notes whether a kill came before or after the purchase was recorded. Both values must
        // occur, or the seven kills would have tested only one side of the grant.
        std::set<bool> outcomes;
        for (int frames = 0; frames < 7; ++frames) {
            SCOPED_TRACE(frames);
            // A new folder for each round, so no purchase carries over. The game is killed at the
            // end of the round, before the folder goes out of scope.
            const TempFolder install;
            Game.Options.DataFolder = install.Path();
            StartOnLevelSeven();
            Game.Tap(reach());
            Game.Tap("StoreSheet/Pay");
            Game.Step(frames);
            // A receipt without a record is a payment still waiting to be granted, and a record
            // means that the grant has begun. Either one counts as paid; a kill at frame 0 may
            // find neither.
            const bool isPaid =
                Systems().IAPSystem().Store().GetProduct("quivarn." + entry)->HasReceipt() || RecordCount() > 0;
            outcomes.insert(RecordCount() > 0);
            // The first launch has to finish an interrupted grant; the second shows that it is not
            // given again.
            for (int launches = 0; launches < 2; ++launches) {
                Arrive();
                // Without a payment no claim would ever come, and the wait would fail.
                if (isPaid) {
                    UntilClaimed(1);
                }
                EXPECT_EQ(isGranted(), isPaid);
                EXPECT_EQ(RecordCount(), isPaid ? 1 : 0);
            }
            Game.Kill();
        }
        EXPECT_EQ(outcomes.size(), 2u) << "the kills must fall both before and after the grant";
    }

    // Opens the offer and answers the name of its buy button, prefixed with the view so that it
    // cannot mean the button of another view.
    std::string OpenFromHome(std::string_view button, Views view) {
        Game.Tap(button);
        return NameOf(view) + std::string("/Buy");
    }

    void ArriveWithPiggy() {
        Game.Configure("PiggyBank", R"({"UnlockingLevel": 1, "CanGiveFreePiggy": false,
                                        "IAPPiggyConfigs": {"BreakPoint": 1200, "CoinsPerLevel": 150}})");
        Preset("PiggyBankTutorialShown", true);
        Arrive();
        // Eight wins at 150 coins each fill the bank to its break point: 8 * 150 = 1200.
        for (int wins = 0; wins < 8; ++wins) {
            Systems().LiveOpsSystem().Get<PiggyBankSystem>().UpdateEventProgress(0);
        }
        Game.Step();
        Arrive();
    }

    std::string ReachPiggy() {
        // A failed purchase can leave the piggy view open, in which case the home button must not
        // be tapped again.
        if (!Game.IsOpen(Views::PiggyView)) {
            Game.Tap("PiggyBank");
        }
        Game.Until(Views::PiggyView);
        return "Break";
    }

    void ArriveWithPass() {
        Game.Configure("BattlePassConfigs", R"({"UnlockingLevel": 1})");
        Preset("BattlePassTutorialShown", true);
        Arrive();
        // The pass has to be joined before it is looked for in the shop; the arrival after it
        // comes back to home with the event joined.
        Game.Tap("BattlePassJoinView/Join");
        Arrive();
        OpenShop();
    }

    /// A countdown that ran out in the background moves its button on at its next tick.
    void UntilTheNextTick() {
        TickCounter ticks;
        Systems().ClockSystem().StateSubscription().Subscribe(ticks);
        Game.Until([&] { return ticks.Ticks > 0; }, "the next tick");
        // The counter is a local object, so it must leave the subscription before this method
        // returns.
        Systems().ClockSystem().StateSubscription().UnSubscribe(ticks);
    }

    static bool HasPass() { return Offers().Get<BattlePassOfferSystem>().IsPassPurchased(); }
};

TEST_F(OfferPurchases, TheLimitedOffers) {
    Game.Configure("offers/Rotating", R"({"AutoFullScreenOfferUnlockingLevel": 7})");
    Arrive();
    // A little over two days, so the countdowns that end at two days have run out.
    Game.Background(2.1 * Day);
    UntilTheNextTick();
    // The same home button sells all four in this order: buying one puts the next in its place.
    for (const auto* entry : {"explorer_pack", "treasure_chest", "wizards_kit", "royal_hoard"}) {
        ExpectCancelledFailedAndBought(entry,
                                       [&] { return OpenFromHome("LimitedOffer", Views::BasicFullScreenOffer); });
    }
}

TEST_F(OfferPurchases, TheOneTimeOfferAndAdRemoval) {
    Arrive();
    // The one-time offer is looked for only after two absences of four days, with a tick after
    // each so that the change of offer takes place.
    for (int pack = 0; pack < 2; ++pack) {
        Game.Background(4 * Day);
        UntilTheNextTick();
    }
    OpenShop();
    ExpectCancelledFailedAndBought("one_time_offer", [] { return "one_time_offer/Buy"; });
    // Once bought, it leaves the shop for good, unlike products that can be bought again.
    EXPECT_FALSE(Game.IsShown("one_time_offer"));
    Arrive();
    ExpectCancelledFailedAndBought("remove_ads",
                                   [&] { return OpenFromHome("NoAds", Views::RemoveAdsFullScreenOffer); });
    EXPECT_TRUE(Systems().AdSystem().IsRemoveAdsPurchased());
}

TEST_F(OfferPurchases, TheOffersUnderTheRevivePopup) {
    Arrive();
    Game.ReachBoard();
    for (const std::string entry : {"rescue_pack", "comeback_pack"}) {
        // Buying a rescue offer lets the level go on, so it has to be lost again before the second
        // offer can be reached.
        while (!puzzle::FindQuivarnController()->IsLevelFailed()) {
            Game.Blunder();
        }
        Game.Until(Views::Revive);
        // The first of the offers comes to rest as the popup does.
        Game.SteadyPointOf("rescue_pack/Buy");
        // The second offer can lie outside the screen; a drag to the left, from 85% to 15% of the
        // width, brings it into reach.
        if (!Game.CanTap(entry + "/Buy")) {
            const Vec2 screen = Game.Options.ScreenSize;
            Game.Drag(screen * Vec2(0.85f, 0.17f), screen * Vec2(0.15f, 0.17f));
        }
        ExpectCancelledFailedAndBought(entry, [&] { return entry + "/Buy"; });
        Game.UntilBoardReady();
    }
}

TEST_F(OfferPurchases, TheOfferUnderTheLivesPopup) {
    Arrive();
    // Spends a life first, so the popup is opened with one missing.
    Systems().LivesSystem().DeductLives(1);
    Game.Tap("SagaMainMenu/Lives");
    ExpectCancelledFailedAndBought("heart_pack", [] { return "heart_pack/Buy"; });
}

TEST_F(OfferPurchases, ThePass) {
    ArriveWithPass();
    ExpectCancelledFailedAndBought("battle_pass", [] { return "battle_pass/Buy"; });
    EXPECT_TRUE(HasPass());
}

TEST_F(OfferPurchases, ThePiggyBank) {
    ArriveWithPiggy();
    ExpectCancelledFailedAndBought("piggy_bank", [this] { return ReachPiggy(); });
    Game.UntilClosed(Views::PiggyView);
    // The full bank of 1200 is the whole balance, so a second payout would show here.
    EXPECT_EQ(Coins(), 1200);
}

TEST_F(OfferPurchases, AKillAtAnyFrameBreaksThePiggyBankOnce) {
    const auto reach = [this] {
        ArriveWithPiggy();
        return ReachPiggy();
    };
    // The balance must match exactly: a bank broken twice would hold 2400 and fail just like one
    // that was never paid out.
    ExpectKillsGrantOnce("piggy_bank", reach, [] { return Coins() == 1200; });
}

TEST_F(OfferPurchases, AKillAtAnyFrameGrantsThePassOnce) {
    const auto reach = [this] {
        ArriveWithPass();
        return "battle_pass/Buy";
    };
    ExpectKillsGrantOnce("battle_pass", reach, HasPass);
}

TEST_F(OfferPurchases, AKillAtAnyFrameGrantsTheNoAdsBundleOnce) {
    const auto reach = [this] {
        Arrive();
        OpenShop();
        return "noads_bundle/Buy";
    };
    // The grant counts only when both halves have arrived: the coins and the removal of ads. A
    // kill between them must not leave just one.
    ExpectKillsGrantOnce("noads_bundle", reach,
                         [] { return Coins() == 2500 && Systems().AdSystem().IsRemoveAdsPurchased(); });
}

} // namespace
} // namespace velkit
