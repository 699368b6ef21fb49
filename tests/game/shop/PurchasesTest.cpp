/*
 * Takes purchases through the whole path, from a card's button over the store's sheet and the
 * processing view to the grant, and checks the three places that must agree afterwards: the coins,
 * the book of records saved as InAppRecords, and the receipt that the store holds until the grant
 * is confirmed. The rule behind most tests is that a paid transaction is granted once, whether the
 * game is killed, the store repeats itself or the cloud brings back an old record. Tests that
 * relaunch go through Arrive, where unfinished purchases are recovered.
 */
#include "Velkit/Ads/IAdSystem.h"
#include "Velkit/Clock/ClockSystem.h"
#include "Velkit/IAP/BaseIAPView.h"
#include "Velkit/IAP/Cards/DailyOfferIAPView.h"
#include "Velkit/IAPOffers/Kinds/BattlePassOfferSystem.h"
#include "Velkit/Market/MarketView.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/device/Device.h"
#include "game/shop/ShopTest.h"
#include "platform/local/DocumentFile.h"
#include "platform/local/ServiceSettings.h"

#include <filesystem>

namespace velkit {
namespace {

class Purchases : public ShopTest {
protected:
    // For tests that look at the sheet or act while it is open; Buy answers it at once.
    void UntilTheStoresSheet() {
        Game.Until([this] { return Game.CanTap("StoreSheet/Cancel"); }, "the store's sheet");
    }

    /// Puts in the cloud a book that holds only a pending copy of `record` for `transaction`, as a forged or an
    /// interrupted save would; the next launch restores it.
    void PutPendingInTheCloud(Json record, const std::string& transaction) {
        // The record is the function's own copy, so a caller can send the same one again under
        // another transaction.
        record["TransactionID"] = transaction;
        record["Status"] = "IAPCallbackReceived";
        Json book;
        book["Records"] = Json::Array{std::move(record)};
        const std::string player = Game.Get("AttributionAppID").AsString();
        // The book goes in as text inside the document, the same form in which FirstRecord reads
        // it from the saved state. Both documents are keyed by the player's id, so the game must
        // have launched once to have one.
        platform::DocumentFile::Get().Merge({{{"UserState", player}, Json::Parse(R"({"ForceSync": true})")},
                                             {{"IAPRecords", player}, Json::Members{{"InAppRecords", book.Dump()}}}});
    }

    // Reads the saved text, not the list in memory, and needs a book with at least one record.
    Json FirstRecord() { return Json::Parse(Game.Get("InAppRecords").AsString()).At("Records").AsArray().at(0); }
};

const platform::StoreProduct& StoreProductOf(const std::string& entry) {
    // The store knows an entry by its name behind this prefix. The result is dereferenced
    // unchecked, so the entry must be one that the store sells.
    return *Systems().IAPSystem().Store().GetProduct("quivarn." + entry);
}

int CoinsIn(const IAPData& entry) {
    // Counts the first coin reward only; an entry without one gives 0.
    const auto coins = std::ranges::find(entry.Rewards, RewardType::Coin, &GameReward::RewardType);
    return coins == entry.Rewards.end() ? 0 : static_cast<int>(coins->Amount);
}

TEST_F(Purchases, TheCatalogueKeepsItsRules) {
    using enum RewardType;
    Arrive();
    const std::set<RewardType> granted{Coin, Lives, NoAds, Hint, Eraser, Wand};
    for (const IAPData& entry : IAPCatalogue::Get().IAPsData) {
        SCOPED_TRACE(entry.Name);
        const std::string& id = entry.ProductId();
        const bool removesAds = std::ranges::count(entry.Rewards, NoAds, &GameReward::RewardType) > 0;
        // Ad removal must show in three places at once: the id, the rewards and the non-consumable
        // type. An entry that has one without the others fails here or on the next line.
        EXPECT_EQ(id.find("remove_ads") != id.npos || id.find("noads_bundle") != id.npos, removesAds);
        EXPECT_EQ(entry.IAPProduct.ProductType == platform::ProductType::NonConsumable, removesAds);
        // The pass and the piggy bank carry no rewards of their own, since what they deliver comes
        // from their own offers, as the recovery test shows.
        EXPECT_EQ(entry.Rewards.empty(), entry.Name == "battle_pass" || entry.Name.find("piggy") != id.npos);
        for (const GameReward& reward : entry.Rewards) {
            EXPECT_TRUE(granted.contains(reward.RewardType));
        }
        // Only these entries have a product in the store to compare with; StoreProductOf would
        // have nothing to dereference for the others.
        if (entry.IsInapp()) {
            EXPECT_NEAR(StoreProductOf(entry.Name).Metadata.Price, entry.Price, 0.001);
        }
    }
    EXPECT_EQ(Offers().OffersSystems().size(), 10u);
}

TEST_F(Purchases, EveryCardOfTheShopCanBeCancelledFailedAndBought) {
    Arrive();
    OpenShop();
    // The entries are gathered before anything is bought, because purchases take cards such as
    // starter_pack out of the shop.
    std::vector<const IAPData*> entries;
    for (BaseIAPView* card : Systems().UISystem().GetView(Views::Market).GetNode().FindAllInChildren<BaseIAPView>()) {
        const IAPData* entry = card->ViewData().MonetizationData;
        // Ad removal would take the bundle's card with it.
        if (entry->IsInapp() && entry->Name != "remove_ads") {
            entries.push_back(entry);
        }
    }
    ASSERT_EQ(entries.size(), 20u);

    for (const IAPData* entry : entries) {
        SCOPED_TRACE(entry->Name);
        const int coins = Coins();
        const int records = RecordCount();
        Buy(entry->Name, "Cancel");
        Game.Tap("PurchaseFailedView/Ok");
        // The sheet still opens and takes the payment here; the failure comes after it. The
        // service has to be set online again before the purchase that should succeed.
        Game.Service("store", "failing");
        Buy(entry->Name);
        Game.Tap("PurchaseFailedView/Close");
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(RecordCount(), records);

        Game.Service("store", "online");
        Buy(entry->Name);
        EXPECT_EQ(Coins(), coins + CoinsIn(*entry));
        EXPECT_EQ(RecordCount(), records + 1);
    }
    EXPECT_FALSE(Game.IsShown("remove_ads/Buy"));
    EXPECT_FALSE(Game.IsShown("starter_pack/Buy"));
    // The sum is 109. Hints granted by a cancelled or failed attempt, or granted twice, would
    // raise it.
    EXPECT_EQ(Game.Get("HintInventory").AsInt(), 3 + 5 + 18 + 45 + 3 + 3 + 8 + 20 + 4);
}

TEST_F(Purchases, AKillAtAnyFrameGrantsExactlyOnce) {
    Arrive();
    std::set<int> grants;
    // Each round kills the game a frame later after the payment than the last, from 0 to 7 frames.
    // Coins and records carry over, so the balance is read afresh at the start of each round.
    for (int frames = 0; frames < 8; ++frames) {
        SCOPED_TRACE(frames);
        const int coins = Coins();
        OpenShop();
        Game.Tap("coins_500/Buy");
        Game.Tap("StoreSheet/Pay");
        Game.Step(frames);
        // A confirmed purchase has no receipt any more, so a risen balance counts as paid too.
        const bool isPaid = StoreProductOf("coins_500").HasReceipt() || Coins() > coins;
        // Gives 0 for a kill before the payment went through, 1 for paid but not granted (1 + 0)
        // and 2 for granted (1 + 1).
        grants.insert(isPaid + (Coins() > coins));

        // The first launch recovers the purchase; the second shows that it is not granted again.
        for (int launches = 0; launches < 2; ++launches) {
            Arrive();
            // The store confirms a purchase once it is granted.
            Game.Until([] { return !StoreProductOf("coins_500").HasReceipt(); }, "the paid purchase to be confirmed");
            EXPECT_EQ(Coins(), coins + (isPaid ? 500 : 0));
            EXPECT_EQ(Coins(), 500 * RecordCount());
            EXPECT_FALSE(StoreProductOf("coins_500").HasReceipt());
        }
    }
    EXPECT_TRUE(grants.contains(1) && grants.contains(2)) << "the kills must fall both before and after the grant";
}

TEST_F(Purchases, AStrayTransactionGrantsItsOwnProductOnce) {
    Arrive();
    OpenShop();
    Game.Tap("coins_500/Buy");
    UntilTheStoresSheet();
    // A copy, so the new transaction and receipt leave the store's own product as it was.
    platform::StoreProduct stray = StoreProductOf("coins_3000");
    stray.TransactionId = "stray";
    stray.Receipt = R"({"Payload": "paid"})";
    platform::IStoreListener& store = Systems().IAPSystem().Store();
    store.ProcessPurchase(stray);
    // The same transaction a second time must add nothing: the balance stays at 3000, not 6000.
    store.ProcessPurchase(stray);
    EXPECT_EQ(Coins(), 3000);
    // The stray purchase must not end the one that is still waiting at the sheet.
    EXPECT_TRUE(Game.IsOpen(Views::ProcessingView));

    Game.Tap("StoreSheet/Pay");
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_EQ(Coins(), 3500);
    EXPECT_EQ(RecordCount(), 2);
}

TEST_F(Purchases, RecoveryDeliversThePassAndThePiggyBank) {
    Game.Configure("BattlePassConfigs", R"({"UnlockingLevel": 1})");
    Game.Configure("PiggyBank", R"({"UnlockingLevel": 1, "CanGiveFreePiggy": false})");
    Preset("PiggyBankCoins", 1200);
    Arrive();
    for (const std::string entry : {"battle_pass", "piggy_bank"}) {
        // Started at the store itself, past the shop's cards. Arrive then kills the game with the
        // receipt there and nothing granted, so the delivery is left to the next launch.
        platform::Service<platform::IStore>().StartPurchase("quivarn." + entry);
        Game.Tap("StoreSheet/Pay");
        Game.Until([&] { return StoreProductOf(entry).HasReceipt(); });
        ASSERT_EQ(Coins(), 0);
        Arrive();
    }
    EXPECT_TRUE(Offers().Get<BattlePassOfferSystem>().IsPassPurchased());
    // The pass adds no coins, and the bank pays out exactly the 1200 saved in it.
    EXPECT_EQ(Coins(), 1200);
}

TEST_F(Purchases, ThePassCardOpensThePassAndLeavesTheShop) {
    Game.Configure("BattlePassConfigs", R"({"UnlockingLevel": 1})");
    Preset("BattlePassTutorialShown", true);
    Arrive();
    Game.Tap("BattlePassJoinView/Join");
    // The join popup belongs to the first arrival; the second one starts with the pass already
    // joined.
    Arrive();
    Systems().UISystem().ShowView({Views::Shop});
    Game.Until(Views::Shop);
    Buy("Shop/battle_pass");
    EXPECT_TRUE(Game.IsOpen(Views::BattlePassView));
    EXPECT_FALSE(Game.IsShown("Shop/battle_pass"));
    EXPECT_TRUE(Offers().GetBattlePassOffer().empty());
}

TEST_F(Purchases, ARestoreBringsAdRemovalBackToAFreshInstall) {
    // With state saving off, the store is the only place that ad removal can come back from.
    Game.Configure("StateSaving", R"({"Settings": {"IsEnabled": false}})");
    Arrive();
    Game.Tap("NoAds");
    Buy("RemoveAdsFullScreenOffer");
    EXPECT_FALSE(Game.IsShown("NoAds"));

    // The game must be down before its files go, or it could write them again.
    Game.Kill();
    // Only the store's account outlives the install.
    for (const auto& file : std::filesystem::directory_iterator(Data.Path())) {
        if (!file.path().filename().string().starts_with("services.")) {
            std::filesystem::remove_all(file);
        }
    }
    // The saved state went with the files, so the starting level has to be set anew.
    StartOnLevelSeven();
    Arrive();
    // Ownership alone removes the ads; no record is written for it.
    EXPECT_EQ(RecordCount(), 0);
    EXPECT_TRUE(Systems().AdSystem().IsRemoveAdsPurchased());
    EXPECT_FALSE(Game.IsShown("NoAds"));

    // The second half clears the flag in a running game, so that only the explicit restore can set
    // it again.
    Game.Set("AdsRemoved", false);
    ASSERT_FALSE(Systems().AdSystem().IsRemoveAdsPurchased());
    Systems().IAPSystem().RestorePurchases();
    Game.Until([] { return Systems().AdSystem().IsRemoveAdsPurchased(); }, "ad removal to be restored");
}

TEST_F(Purchases, BuyingWhatIsOwnedSucceedsWithoutASecondGrant) {
    Arrive();
    OpenShop();
    Buy("noads_bundle");
    // Clearing the flag brings the bundle's card back while the store still counts it as owned.
    Game.Set("AdsRemoved", false);
    Systems().UISystem().ShowView({Views::Shop});
    Game.Until(Views::Shop);
    // Tapped directly and not through Buy, since the store opens no sheet for what is owned and
    // Buy would wait to answer one.
    Game.Tap("Shop/noads_bundle/Buy");
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_TRUE(Systems().AdSystem().IsRemoveAdsPurchased());
    EXPECT_FALSE(Game.IsOpen(Views::PurchaseFailedView));
    EXPECT_EQ(Coins(), 2500);
}

TEST_F(Purchases, TheStoresSheetSpeaksTheDevicesLanguage) {
    Arrive();
    OpenShop();
    // Set before the tap, so the sheet opens in this language; the first sheet is closed again
    // before the next language is tried.
    Device::Get().EditFacts().LanguageCode = "ja";
    Game.Tap("coins_500/Buy");
    UntilTheStoresSheet();
    EXPECT_TRUE(Game.Shows("テストストア") && Game.Shows("購入") && Game.Shows("キャンセル"))
        << fmt::format("{}", fmt::join(Game.Texts(), " | "));
    Game.Tap("StoreSheet/Cancel");
    Game.Tap("PurchaseFailedView/Ok");

    Device::Get().EditFacts().LanguageCode = "eo";
    Game.Tap("coins_500/Buy");
    UntilTheStoresSheet();
    EXPECT_TRUE(Game.Shows("Test store")) << "a language without a table is spoken in English";
}

TEST_F(Purchases, ProductsThatCannotBeSoldLeaveTheShopUsable) {
    Game.ExpectError(" not found");
    // The list leaves the store a single product, and that one cannot be bought. The other cards
    // have nothing to take a price from.
    Game.Configure("LocalStore", R"({"Products": [{"Id": "quivarn.coins_500", "Cents": 400, "IsAvailable": false}]})");
    Arrive();
    OpenShop();
    EXPECT_TRUE(Game.Shows("____"));
    // 400 cents are shown without decimals.
    EXPECT_TRUE(Game.Shows("$4") && !Game.Shows("$4.00"));
    // The second attempt shows that a failed one does not leave the shop stuck.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Game.Tap("coins_500/Buy");
        Game.Tap("PurchaseFailedView/Ok");
    }
}

TEST_F(Purchases, EveryFailureOfTheStoreEndsInThePopup) {
    // One of the reasons below is a duplicate transaction, which the game logs as an error.
    Game.ExpectError("FAILED DUE TO DUPLICATE TRANSACTION");
    Arrive();
    OpenShop();
    for (const PurchaseFailureReason reason : EnumValues<PurchaseFailureReason>()) {
        platform::ServiceSettings::Set("store", "failWith", NameOf(reason));
        Buy("coins_500");
        Game.Tap("PurchaseFailedView/Ok");
    }
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Purchases, TheBookIsReadAtEveryInitialiseAndSurvivesBadText) {
    Game.ExpectError("InAppRecords is unreadable");
    Preset("InAppRecords", "{broken");
    Arrive();
    EXPECT_EQ(RecordCount(), 0);
    // Changed under the running game, so the old record can only get into the list through the
    // Initialize that follows. Its unknown status must not cost it its place: with the new
    // purchase the saved book holds two.
    Game.Set("InAppRecords", R"({"Records": [{"TransactionID": "1", "SkuId": "old", "Status": "Whatever"}]})");
    Systems().IAPSystem().Initialize();
    OpenShop();
    Buy("coins_500");
    EXPECT_EQ(Json::Parse(Game.Get("InAppRecords").AsString()).At("Records").AsArray().size(), 2u);
}

TEST_F(Purchases, APendingRecordFromTheCloudIsPaidOnlyAgainstItsOwnReceipt) {
    Arrive();
    OpenShop();
    Buy("noads_bundle");
    ASSERT_EQ(Coins(), 2500);
    const Json claimed = FirstRecord();
    ASSERT_EQ(claimed.At("TransactionID"), Json(StoreProductOf("noads_bundle").TransactionId));

    // The transaction that the cloud's record names, and the coins after two launches.
    const std::pair<std::string, int> cases[] = {{"forged-1", 2500}, {claimed.At("TransactionID").AsString(), 5000}};
    for (const auto& [transaction, coins] : cases) {
        SCOPED_TRACE(transaction);
        PutPendingInTheCloud(claimed, transaction);
        for (int launches = 0; launches < 2; ++launches) {
            Arrive();
            // Shows that the cloud's book was really taken over; with the local one the coins
            // could be right for the wrong reason.
            ASSERT_EQ(Systems().IAPSystem().IAPRecordList().Records.at(0).TransactionID, transaction);
            EXPECT_EQ(Coins(), coins);
        }
    }
}

TEST_F(Purchases, BuyingWhatIsOwnedAgainPaysNoPendingRecordOfAnotherTransaction) {
    Arrive();
    OpenShop();
    Buy("noads_bundle");
    ASSERT_EQ(Coins(), 2500);
    PutPendingInTheCloud(FirstRecord(), "forged-1");
    Arrive();
    ASSERT_EQ(Systems().IAPSystem().IAPRecordList().Records.at(0).TransactionID, "forged-1");

    Game.Set("AdsRemoved", false);
    Systems().UISystem().ShowView({Views::Shop});
    Game.Until(Views::Shop);
    Game.Tap("Shop/noads_bundle/Buy");
    Game.UntilClosed(Views::ProcessingView);
    EXPECT_EQ(Coins(), 2500);
    // The store answers with the receipt of the real transaction, and the record of the forged one
    // must stay pending, not be completed by it.
    EXPECT_EQ(Systems().IAPSystem().IAPRecordList().Records.at(0).Status, "IAPCallbackReceived");
    // The book holds no record of the receipt's own transaction, which the store settles as a failure.
    Game.Tap("PurchaseFailedView/Ok");
}

TEST_F(Purchases, TheDailyGiftComesBackAfterADay) {
    Arrive();
    OpenShop();
    Game.Tap("daily_gift/Buy");
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(Game.IsShown("daily_gift/Buy"));
    Game.Background(86400);
    Game.Tap("daily_gift/Buy");
    EXPECT_EQ(Coins(), 100);
    // Claiming a free gift does not make the player a payer.
    EXPECT_FALSE(Systems().IAPSystem().IsPayer());
}

// Opened from home with the gift unclaimed, the shop scrolls itself down to the gift after its own entrance, and says
// it is coming in until it has.
TEST_F(Purchases, TheShopFromHomeIsComingInUntilItHasScrolledDownToTheDailyGift) {
    Arrive();
    Game.Tap("GameMenu/Market");
    Game.UntilEntered();
    ui::ScrollArea& scroller = *Systems().UISystem().GetView(Views::Market).As<MarketView>().Refs().Scroller;
    // Read as soon as the view says it has entered. Had it said so before the scroll ended, the
    // position would still change in the 120 frames that follow.
    const float position = scroller.NormalizedPosition();
    Game.Step(120);
    EXPECT_FLOAT_EQ(scroller.NormalizedPosition(), position);
    EXPECT_LT(position, 0.5f) << "down at the gift";
}

TEST_F(Purchases, TheDailyGiftCountsDownEverySecondAndComesBackOnTheTickThatFindsItsCountAtZero) {
    Game.Configure("offers/Free", R"({"Duration": 3})");
    Arrive();
    OpenShop();
    auto* gift = Systems().UISystem().GetView(Views::Market).GetNode().FindInChildren<FreeDailyOfferIAPView>();
    ASSERT_TRUE(gift);
    auto& card = *gift;
    const auto reading = [&] {
        return Game.IsShown("daily_gift/Buy") ? std::string("ready") : card.Timer->PlainText();
    };
    // Even a gift that is ready waits for the first tick to say so.
    Game.Until([&] { return reading() == "ready"; }, "the gift to be ready");

    Game.Tap("daily_gift/Buy");
    Game.Until([&] { return reading() != "ready"; }, "the claim");
    std::vector<std::string> seen{reading()};
    // The gift was ready at a tick, so each reading falls half-way between two ticks.
    Game.Wait(ClockSystem::TickSeconds / 2);
    // Readings fall at the claim and then 1.5, 2.5, 3.5 and 4.5 ticks after it, which gives five
    // values. The limit of six ends the loop if the gift never comes back.
    while (seen.size() < 6 && seen.back() != "ready") {
        Game.Wait(ClockSystem::TickSeconds);
        seen.push_back(reading());
    }
    // The count shows at the claim and at each tick before it is taken down, and zero is never shown.
    EXPECT_EQ(seen, (std::vector<std::string>{"03s", "03s", "02s", "01s", "ready"}));
    EXPECT_EQ(Coins(), 50);
    Game.Tap("daily_gift/Buy");
    EXPECT_EQ(Coins(), 100);
}

} // namespace
} // namespace velkit
