#include "monkey/Monkey.h"
#include "Velkit/Configurations/Systems.h"
#include "Velkit/Currency/ICurrencySystem.h"
#include "Velkit/IAP/IAPCatalogue.h"
#include "Velkit/Journey/UserJourneySystem.h"
#include "Velkit/Level/ILevelSystem.h"
#include "Velkit/PopupsQueue/PopupsQueueSystem.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/StarSystem/StarLevelProgressionSystem.h"
#include "Velkit/UI/IUISystem.h"
#include "app/Launch.h"
#include "engine/scene/Scenes.h"
#include "game/level/LevelScreensTest.h"
#include "monkey/Census.h"
#include "monkey/Grants.h"
#include "monkey/LongPlay.h"
#include "platform/IStore.h"
#include "puzzle/QuivarnController.h"
#include "puzzle/QuivarnScene.h"
#include "puzzle/play/ArrowsController.h"
#include "puzzle/play/BoosterCallToAction.h"
#include "support/GameTest.h"
#include "support/LevelBuilder.h"

namespace monkey {
namespace {

class MonkeyTest : public GameTest {
protected:
    /// Out of hearts and coins, the free refill spent and offline, with the next heart promised within an interval, as
    /// the game starts; after the monkey's first action the clock is set back an hour.
    void RunOutOfHeartsAndSetTheClockBack(Monkey& monkey) {
        Preset("CurrentLevel", 4);
        Preset("PreDefinedLevel", 4);
        Preset("LivesCount", 0);
        Preset("IsFirstRefill", false);
        Preset("LiveResetTime", Game.Clock().EpochSeconds() + 20 * 60);
        Game.BeforeLaunch = [this, presets = Game.BeforeLaunch] {
            Invoke(presets);
            Game.Service("all", "offline");
        };
        monkey.Tell = [&monkey, isSetBack = false](const std::string&) mutable {
            if (!std::exchange(isSetBack, true)) {
                monkey.SetClockBack(3600);
            }
        };
    }
};

using Ledger = std::map<std::string, std::map<std::string, std::int64_t>>;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ChaosSeedTest : public GameTest, public testing::WithParamInterface<int> {};

// A failure names its seed and the command that replays it.
TEST_P(ChaosSeedTest, NothingTheMonkeyDoesKeepsThePlayerFromALevelOrTakesWhatIsTheirs) {
    Game.Options.Seed = GetParam();
    Monkey monkey(Game, {.Seed = static_cast<std::uint64_t>(GetParam()), .Minutes = 2.5, .CheckEverySeconds = 50});
    const Monkey::Summary summary = monkey.Run();
    EXPECT_GE(summary.Checks, 3);
    EXPECT_GT(summary.Launches, 1);
    // It went home between levels at the end, and nothing grew.
    EXPECT_EQ(summary.GrowthLevels, 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChaosSeedTest, testing::Values(3, 17, 43, 77));

class ChaosReplayTest : public GameTest {};

// Seed 713 once saw a wand declined while the camera drew back for it, then tapped again: both were used, and the
// second for nothing, the stock being spent.
TEST_F(ChaosReplayTest, AWandTappedAgainWhileTheCameraDrewBackIsUsedOnce) {
    Game.Options.Seed = 713;
    Monkey monkey(Game, {.Seed = 713, .Minutes = 10, .CheckEverySeconds = 90});
    EXPECT_GE(monkey.Run().Checks, 6);
}

// Found by seed 540: a hint armed, and tapped twice more before its use landed, was used three times with two in stock.
TEST_F(MonkeyTest, AHintArmedAgainOnItsWayIsPaidForEachUse) {
    Game.Options.Seed = 540;
    Monkey monkey(Game, {.Seed = 540, .Minutes = 4.2, .CheckEverySeconds = 90});
    EXPECT_NO_THROW(monkey.Run());
}

TEST_F(MonkeyTest, APurchaseRecordedTwiceIsCaughtAndReportedWithTheCommandThatReplaysIt) {
    const std::string twice = R"({"Records": [{"TransactionID": "t1", "SkuId": "coins", "Status": "RewardClaimed"},
                                              {"TransactionID": "t1", "SkuId": "coins", "Status": "RewardClaimed"}]})";
    Monkey monkey(Game, {.Seed = 17, .Minutes = 2.5, .CheckEverySeconds = 50});
    // Some actions in, the saved state is tampered with as no player could.
    int actions = 0;
    monkey.Tell = [&](const std::string&) {
        if (++actions == 20 && Game.IsRunning() && Scenes::Find(app::MainSceneName)) {
            Game.Set("InAppRecords", twice);
        }
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("chaos seed 17 failed"),
                                                       HasSubstr("the purchase t1 is recorded twice"),
                                                       HasSubstr("replay: build/bin/monkey chaos --seed 17"))));
}

bool IsLoaded(const drive::Player& game) {
    return game.IsRunning() && !game.HasQuit() && Scenes::Find(app::MainSceneName) != nullptr;
}

// The faults below are planted by the harness between two actions, as no player could.
TEST_F(MonkeyTest, ALevelSetBackOutsideAnyResetIsReportedWithItsSeed) {
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    bool isPlanted = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions >= 20 && !isPlanted && IsLoaded(Game) && Game.Get("CurrentLevel").AsInt() >= 1) {
            Game.Set("CurrentLevel", Game.Get("CurrentLevel").AsInt() - 1);
            isPlanted = true;
        }
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("chaos seed 17 failed"),
                                                       HasSubstr("progress went back from level"),
                                                       HasSubstr("replay: build/bin/monkey chaos --seed 17"))));
    EXPECT_TRUE(isPlanted);
}

// An offer to erase that the player turns down takes nothing back, so it excuses nothing.
TEST_F(MonkeyTest, AnEraseOfferedAndTurnedDownExcusesNoLevelSetBack) {
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    int step = 0;
    bool isTurnedDown = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions < 30 || step == 2 || !IsLoaded(Game) || Game.Get("CurrentLevel").AsInt() < 1) {
            return;
        }
        if (step == 0) {
            Systems().UISystem().ShowView({Views::DeleteStatePopupView});
            Game.TryUntil([this] { return !Game.IsOpen(Views::DeleteStatePopupView) || Game.CanTap("Return"); });
            step = 1;
        } else if (!Game.IsOpen(Views::DeleteStatePopupView)) {
            // Something came first, or the offer was closed: it is made again.
            step = 0;
        } else if (Game.CanTap("Return")) {
            isTurnedDown = Game.IsOpen(Views::DeleteStatePopupView);
            Game.Tap("Return");
            Game.UntilClosed(Views::DeleteStatePopupView);
            Game.Set("CurrentLevel", Game.Get("CurrentLevel").AsInt() - 1);
            step = 2;
        }
    };
    std::string failure;
    try {
        monkey.Run();
    } catch (const drive::DriveError& error) {
        failure = error.what();
    }
    EXPECT_THAT(failure, AllOf(HasSubstr("chaos seed 17 failed"), HasSubstr("progress went back from level")));
    EXPECT_TRUE(isTurnedDown);
}

// The broken payloads that the monkey sends are logged and pass; an error of the game's own fails the seed.
TEST_F(MonkeyTest, AnErrorLoggedOutsideThePlantedFaultsIsReportedWithItsSeed) {
    Monkey monkey(Game, {.Seed = 3, .Minutes = 1, .CheckEverySeconds = 20});
    int actions = 0;
    monkey.Tell = [&](const std::string&) { ++actions; };
    Game.AfterFrame = [&] {
        if (actions == 10) {
            Log::Error("The saved Coins is unreadable and was ignored");
        }
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(
                    AllOf(HasSubstr("chaos seed 3 failed"),
                          HasSubstr("an error was logged: The saved Coins is unreadable and was ignored"),
                          HasSubstr("replay: build/bin/monkey chaos --seed 3"))));
}

// On the first levels no booster is unlocked, so a call to action that comes while the player thinks has none to
// suggest, and the game logs so by design: that fails no seed.
TEST_F(MonkeyTest, TheCallToActionWithNoBoosterToSuggestFailsNoSeed) {
    Monkey monkey(Game, {.Seed = 3, .Minutes = 1, .CheckEverySeconds = 20});
    int actions = 0;
    bool isDrawn = false;
    monkey.Tell = [&](const std::string&) { ++actions; };
    Game.AfterFrame = [&] {
        if (actions >= 10 && !isDrawn && IsLoaded(Game) && Game.Get("CurrentLevel").AsInt() < 3) {
            isDrawn = true;
            puzzle::BoosterCallToAction::ChooseBooster();
        }
    };
    EXPECT_NO_THROW(monkey.Run());
    EXPECT_TRUE(isDrawn);
    EXPECT_TRUE(Logged.Has("Booster dictionary is empty!"));
}

TEST_F(MonkeyTest, AViewThatKeepsThePlayerFromEveryBoardIsReportedWithItsSeed) {
    Monkey monkey(Game, {.Seed = 3, .Minutes = 1, .CheckEverySeconds = 20});
    // From some actions in, a view that nothing closes stands over everything, whatever the player taps.
    int actions = 0;
    monkey.Tell = [&](const std::string&) { ++actions; };
    Game.AfterFrame = [&] {
        if (actions >= 10 && IsLoaded(Game) && !Game.IsOpen(Views::ProcessingView)) {
            Systems().UISystem().ShowView({Views::ProcessingView});
        }
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("chaos seed 3 failed"),
                                                       HasSubstr("no level within 30 s of sensible taps"),
                                                       HasSubstr("replay: build/bin/monkey chaos --seed 3"))));
}

// From some actions in, whenever home stands alone with its queue run dry, a popup joins the queue and nothing moves
// the queue on to it: home waits for ever, though the player can tap on.
TEST_F(MonkeyTest, HomeThatSitsWithAWaitingQueueAndNothingOutIsReportedWithItsSeed) {
    Monkey monkey(Game, {.Seed = 3, .Minutes = 2, .CheckEverySeconds = 30});
    int actions = 0;
    int planted = 0;
    monkey.Tell = [&](const std::string&) { ++actions; };
    Game.AfterFrame = [&] {
        if (actions < 10 || !IsLoaded(Game)) {
            return;
        }
        PopupsQueueSystem& queue = Systems().PopupSystem();
        const IUISystem& views = Systems().UISystem();
        if (views.IsViewActive(Views::GameMenu) && views.GetOpenViewsCount() == 1 && queue.WaitingCount() == 0 &&
            !queue.IsOut()) {
            queue.AddPopups({{[] {}, Views::Revive}});
            ++planted;
        }
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("chaos seed 3 failed"),
                                                       HasSubstr("with 1 waiting in its popups queue"),
                                                       HasSubstr("replay: build/bin/monkey chaos --seed 3"))));
    EXPECT_GT(planted, 0);
}

/// What a game that pays a grant twice would do: the second payment lands in the ledger too, so that what the player
/// holds agrees with it.
enum class PaidTwice { Nothing, Purchase, Win };

struct PaidTwiceCase {
    std::string Name;
    PaidTwice Fault;
    std::string Caught;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const PaidTwiceCase& each, std::ostream* out) {
    *out << each.Name;
}

class PaidTwiceTest : public GameTest, public testing::WithParamInterface<PaidTwiceCase> {};

std::int64_t CoinsWon() {
    const auto sources = Systems().UserJourneySystem().GetLifeTimeJourneyData().economy_data.Source;
    const auto* won = sources.Find("LevelComplete");
    const int* coins = won ? won->Find("Coin") : nullptr;
    return coins ? *coins : 0;
}

// Some actions in, a pack of coins is bought; every win and the purchase are held to what they pay.
TEST_P(PaidTwiceTest, AGrantPaidTwiceIsCaughtThoughTheLedgerAgrees) {
    std::optional<std::int64_t> won;
    Game.AfterFrame = [&] {
        if (!IsLoaded(Game)) {
            won.reset();
            return;
        }
        if (won && CoinsWon() > *won && GetParam().Fault == PaidTwice::Win) {
            Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, Systems().LevelSystem().CoinsOnLevelComplete(),
                                                   GameItemSource::LevelComplete);
        }
        won = CoinsWon();
    };
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    bool isBought = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions < 20 || isBought || !IsLoaded(Game) || Game.IsOpen(Views::SyncStatePopupView)) {
            return;
        }
        Game.Service("all", "online");
        platform::Service<platform::IStore>().StartPurchase("quivarn.coins_500");
        Game.Tap("StoreSheet/Pay");
        Game.Until([&] { return Contains(Game.Get("InAppRecords").AsString(), "RewardClaimed"); }, "the purchase");
        if (GetParam().Fault == PaidTwice::Purchase) {
            Systems().RewardSystem().GiveRewards(IAPCatalogue::Get().Entry("coins_500").Rewards,
                                                 RewardSourceType::none);
        }
        isBought = true;
    };
    if (GetParam().Caught.empty()) {
        const Monkey::Summary summary = monkey.Run();
        EXPECT_THAT(summary.Grants, AllOf(HasSubstr("1 Market"), HasSubstr("LevelComplete")));
    } else {
        EXPECT_THAT([&] { monkey.Run(); }, ThrowsMessage<drive::DriveError>(
                                               AllOf(HasSubstr("chaos seed 17 failed"), HasSubstr(GetParam().Caught))));
    }
    // A win paid twice may be caught before anything is bought.
    EXPECT_TRUE(isBought || GetParam().Fault == PaidTwice::Win);
}

INSTANTIATE_TEST_SUITE_P(
    Grants, PaidTwiceTest,
    testing::Values(PaidTwiceCase{"Nothing", PaidTwice::Nothing, ""},
                    PaidTwiceCase{"APurchase", PaidTwice::Purchase, "the shop paid 1000 Coin for the purchases"},
                    PaidTwiceCase{"AWin", PaidTwice::Win, "a win paid 80 coins, where a win pays 40"}),
    [](const auto& info) { return info.param.Name; });

/// What a game that pays the daily gift or a rewarded ad's coins wrongly would do, into the ledger too.
enum class MisPaid { Nothing, GiftTwice, GiftMore, AdTwice, AdAsGifts };

struct MisPaidCase {
    std::string Name;
    MisPaid Fault;
    std::string Caught;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const MisPaidCase& each, std::ostream* out) {
    *out << each.Name;
}

class MisPaidTest : public GameTest, public testing::WithParamInterface<MisPaidCase> {};

std::int64_t EarnedFrom(std::string_view cause) {
    const auto sources = Systems().UserJourneySystem().GetLifeTimeJourneyData().economy_data.Source;
    const auto* paid = sources.Find(std::string(cause));
    const int* coins = paid ? paid->Find("Coin") : nullptr;
    return coins ? *coins : 0;
}

// Some actions in, the shop's daily gift is claimed and a win's bonus watched for; both are held to what they offered.
TEST_P(MisPaidTest, TheDailyGiftAndTheCoinsOfAnAdArePaidAsOfferedAndOnce) {
    const MisPaid fault = GetParam().Fault;
    std::optional<std::int64_t> gift;
    std::optional<std::int64_t> ads;
    Game.AfterFrame = [&] {
        if (!IsLoaded(Game)) {
            gift.reset();
            ads.reset();
            return;
        }
        if (gift && EarnedFrom("DailyGift") > *gift && fault == MisPaid::GiftMore) {
            Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, EarnedFrom("DailyGift") - *gift,
                                                   GameItemSource::DailyGift);
        }
        if (const std::int64_t gain = ads ? EarnedFrom("RV") - *ads : 0; gain > 0) {
            // Twice, or a bonus that pays three times the shop's video gift rather than its own.
            const std::int64_t more = fault == MisPaid::AdTwice ? gain : fault == MisPaid::AdAsGifts ? 90 - gain : 0;
            if (more > 0) {
                Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, static_cast<int>(more), GameItemSource::RV);
            }
        }
        gift = EarnedFrom("DailyGift");
        ads = EarnedFrom("RV");
    };
    // Past the level from which a win offers a bonus for an ad.
    Preset("CurrentLevel", 12);
    Preset("PreDefinedLevel", 12);
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    bool isClaimed = false;
    bool isWatched = false;
    bool isPaidAgain = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions < 5 || !IsLoaded(Game) || Game.IsOpen(Views::SyncStatePopupView)) {
            return;
        }
        if (isClaimed && fault == MisPaid::GiftTwice && !std::exchange(isPaidAgain, true)) {
            // The gift pays again after the monkey saw it paid once.
            Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, 50, GameItemSource::DailyGift);
            return;
        }
        if (isWatched || !Game.IsBoardReady()) {
            return;
        }
        // A level is won; from its end the player goes home for the gift, and after the next watches for its bonus.
        Game.Service("all", "online");
        Game.Solve();
        if (!Game.TryUntil([&] { return Game.CanTap("LevelComplete/Bonus"); })) {
            return;
        }
        if (!isClaimed) {
            Game.Tap("LevelComplete/Home");
            Game.Until(Views::GameMenu);
            Game.Until([this] { return Game.CanTap("GameMenu/Market"); }, "the market button");
            Game.Tap("GameMenu/Market");
            Game.Until([this] { return Game.CanTap("daily_gift/Buy"); }, "the daily gift in the shop");
            const std::int64_t gifts = EarnedFrom("DailyGift");
            Game.Tap("daily_gift/Buy");
            Game.Until([gifts] { return EarnedFrom("DailyGift") > gifts; }, "the daily gift's coins");
            isClaimed = true;
            return;
        }
        Game.Tap("LevelComplete/Bonus");
        Game.Until([&] { return Game.CanTap("HouseAd/Close"); }, "the end of the ad");
        const std::int64_t paid = EarnedFrom("RV");
        Game.Tap("HouseAd/Close");
        Game.Until([this, paid] { return !Game.IsShown("HouseAd/Close") && EarnedFrom("RV") > paid; },
                   "the ad to close and pay its bonus");
        isWatched = true;
    };
    if (GetParam().Caught.empty()) {
        const Monkey::Summary summary = monkey.Run();
        EXPECT_THAT(summary.Grants, AllOf(HasSubstr("1 DailyGift"), HasSubstr("RVCoin")));
    } else {
        EXPECT_THAT([&] { monkey.Run(); }, ThrowsMessage<drive::DriveError>(
                                               AllOf(HasSubstr("chaos seed 17 failed"), HasSubstr(GetParam().Caught))));
    }
    EXPECT_EQ(isWatched, fault != MisPaid::GiftMore && fault != MisPaid::GiftTwice);
    EXPECT_TRUE(isClaimed);
}

INSTANTIATE_TEST_SUITE_P(
    Grants, MisPaidTest,
    testing::Values(MisPaidCase{"Nothing", MisPaid::Nothing, ""},
                    MisPaidCase{"TheGiftPaidAgain", MisPaid::GiftTwice,
                                "the daily gift paid 50 Coin while it was not offered"},
                    MisPaidCase{"TheGiftPayingMoreThanItOffered", MisPaid::GiftMore,
                                "the daily gift paid 100 Coin of the 50 Coin it offered"},
                    MisPaidCase{"TheBonusPaidTwice", MisPaid::AdTwice,
                                "rewarded ads paid 160 coins, where the ads watched for coins offered 80"},
                    // What three of the shop's video gifts would pay: only the ad that was watched tells that the
                    // bonus paid it.
                    MisPaidCase{"TheBonusPayingThreeVideoGifts", MisPaid::AdAsGifts,
                                "rewarded ads paid 90 coins, where the ads watched for coins offered 80"}),
    [](const auto& info) { return info.param.Name; });

struct SettleCase {
    std::string Name;
    std::vector<std::set<std::int64_t>> Owed;
    std::int64_t Paid = 0;
    bool IsSettled = false;
    /// What is still owed after.
    std::size_t Left = 0;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const SettleCase& each, std::ostream* out) {
    *out << each.Name;
}

class AdCoinSettleTest : public testing::TestWithParam<SettleCase> {};

TEST_P(AdCoinSettleTest, CoinsPaidAreTakenFromWhatTheAdsWatchedOffered) {
    auto owed = GetParam().Owed;
    EXPECT_EQ(AdCoinTally::Settle(owed, GetParam().Paid), GetParam().IsSettled);
    EXPECT_EQ(owed.size(), GetParam().Left);
}

INSTANTIATE_TEST_SUITE_P(
    AdCoins, AdCoinSettleTest,
    testing::Values(SettleCase{"TheOneWatched", {{30}}, 30, true, 0}, SettleCase{"NoneWatched", {}, 30, false, 0},
                    SettleCase{"TwiceForOne", {{30}}, 60, false, 1},
                    // A remote setting changed the bonus while the ad ran: either amount is what it offered.
                    SettleCase{"TheBonusBeforeOrAfterARemoteChange", {{80, 120}}, 120, true, 0},
                    // One ad whose coins a kill took away, and two paid in one frame.
                    SettleCase{"TwoOfThreeInOneFrame", {{30}, {80}, {30}}, 110, true, 1},
                    SettleCase{"AnAmountNoneOffered", {{30}, {80}}, 50, false, 2}),
    [](const auto& info) { return info.param.Name; });

struct StarsTotalCase {
    std::string Name;
    /// What is added to the total, as no win or gate could.
    int Change = 0;
    std::string Caught;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const StarsTotalCase& each, std::ostream* out) {
    *out << each.Name;
}

class StarsTotalTest : public GameTest, public testing::WithParamInterface<StarsTotalCase> {};

TEST_P(StarsTotalTest, TheStarsTotalChangesOutsideAResetOrAGateOnlyByWhatWinsEarned) {
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    bool isPlanted = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions >= 20 && !isPlanted && IsLoaded(Game) && Game.Get("TotalStars").AsInt() >= 1) {
            Game.Set("TotalStars", Game.Get("TotalStars").AsInt() + GetParam().Change);
            isPlanted = true;
        }
    };
    if (GetParam().Caught.empty()) {
        EXPECT_GT(monkey.Run().StarTotalsHeld, 2);
    } else {
        EXPECT_THAT([&] { monkey.Run(); }, ThrowsMessage<drive::DriveError>(
                                               AllOf(HasSubstr("chaos seed 17 failed"), HasSubstr(GetParam().Caught))));
    }
    EXPECT_TRUE(isPlanted);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarsTotalTest,
                         testing::Values(StarsTotalCase{"Nothing", 0, ""},
                                         StarsTotalCase{"SetBack", -1, "the stars total went back from"},
                                         StarsTotalCase{"RaisedWithoutAWin", 2, "where the wins earned 0"}),
                         [](const auto& info) { return info.param.Name; });

// A fetch that brought only some documents leaves the level as it was, and excuses no level set back.
TEST_F(MonkeyTest, ALevelSetBackJustAfterAPartialFetchIsReported) {
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    bool isPlanted = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions < 20 || isPlanted || !IsLoaded(Game) || Game.Get("CurrentLevel").AsInt() < 1) {
            return;
        }
        Json record = Json::TryParse(Game.Get("StateSavingProgressInfo").AsString()).value_or(Json(Json::Members{}));
        record["_lastFetchTime"] = Game.Clock().EpochSeconds();
        Game.Set("StateSavingProgressInfo", record.Dump());
        Game.Set("CurrentLevel", Game.Get("CurrentLevel").AsInt() - 1);
        isPlanted = true;
    };
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(
                    AllOf(HasSubstr("chaos seed 17 failed"), HasSubstr("progress went back from level"))));
    EXPECT_TRUE(isPlanted);
}

TEST_F(MonkeyTest, ALevelsBestStarsSetBackOutsideAnyResetAreReported) {
    Monkey monkey(Game, {.Seed = 17, .Minutes = 1.5, .CheckEverySeconds = 50});
    int actions = 0;
    // A level with more than a star, seen after one action, and set back to one after the next.
    std::optional<int> seen;
    bool isPlanted = false;
    monkey.Tell = [&](const std::string&) {
        if (++actions < 20 || isPlanted || !IsLoaded(Game)) {
            return;
        }
        auto levels = Json::TryParse(Game.Get("StarsInLevelProgress").AsString());
        for (Json& level : levels && levels->IsArray() ? levels->AsArray() : Json::Array{}) {
            if (level.At("StarsEarned").AsInt() <= 1) {
                continue;
            }
            if (seen == level.At("LevelID").AsInt()) {
                // As a game would that forgot the zone's results and kept only a poorer one of this level.
                StarLevelProgressionSystem& stars = Systems().LevelSystem().StarProgression();
                stars.ResetData();
                stars.LevelComplete({.LevelID = *seen, .LevelUID = level.At("LevelUID").AsInt(), .StarsEarned = 1});
                isPlanted = true;
                return;
            }
            seen = level.At("LevelID").AsInt();
        }
    };
    EXPECT_THAT([&] { monkey.Run(); }, ThrowsMessage<drive::DriveError>(AllOf(HasSubstr("chaos seed 17 failed"),
                                                                              HasSubstr("the best stars of level"))));
    EXPECT_TRUE(isPlanted);
}

// Offline, out of hearts and coins with the free refill spent, no refill can be had: the player waits for the heart
// that the lives popup promises, and plays it.
TEST_F(MonkeyTest, OfflineWithoutHeartsThePlayerWaitsForThePromisedOneAndPlaysOn) {
    Preset("CurrentLevel", 4);
    Preset("PreDefinedLevel", 4);
    Preset("LivesCount", 0);
    Preset("IsFirstRefill", false);
    Preset("LiveResetTime", Game.Clock().EpochSeconds() + 20 * 60);
    Game.BeforeLaunch = [this, presets = Game.BeforeLaunch] {
        Invoke(presets);
        Game.Service("all", "offline");
    };
    // So short that a few actions come before the last check.
    Monkey monkey(Game, {.Seed = 1, .Minutes = 0.01, .CheckEverySeconds = 50});
    const Monkey::Summary summary = monkey.Run();
    EXPECT_EQ(summary.Checks, 1);
    EXPECT_EQ(summary.ChecksWithServicesDown, 1);
    EXPECT_EQ(summary.HeartWaits, 1);
    EXPECT_EQ(summary.HeartsHeldBack, 0);
}

// The same, with the next heart promised hours away though the clock never went back: only a clock set back holds a
// heart back beyond one interval.
TEST_F(MonkeyTest, AHeartHeldBackThoughTheClockNeverWentBackIsReported) {
    Preset("CurrentLevel", 4);
    Preset("PreDefinedLevel", 4);
    Preset("LivesCount", 0);
    Preset("IsFirstRefill", false);
    Preset("LiveResetTime", Game.Clock().EpochSeconds() + 3 * 3600);
    Game.BeforeLaunch = [this, presets = Game.BeforeLaunch] {
        Invoke(presets);
        Game.Service("all", "offline");
    };
    Monkey monkey(Game, {.Seed = 1, .Minutes = 0.01, .CheckEverySeconds = 50});
    EXPECT_THAT([&] { monkey.Run(); },
                ThrowsMessage<drive::DriveError>(
                    AllOf(HasSubstr("chaos seed 1 failed"), HasSubstr("though the clock was not set back"))));
}

/// Plants a game that, whenever the hearts run out, promises the next one three days away.
void HoldHeartsBack(drive::Player& game) {
    game.AfterFrame = [wasOut = false]() mutable {
        if (!IsGameLoaded()) {
            return;
        }
        auto& lives = Systems().LivesSystem();
        const bool isOut = lives.LivesCount() == 0;
        if (isOut && !std::exchange(wasOut, true)) {
            const int interval = std::exchange(lives.Settings().LivesResetIntervalMinutes, 3 * 24 * 60);
            lives.ForceResetLivesTime();
            lives.Settings().LivesResetIntervalMinutes = interval;
        }
        wasOut = isOut;
    };
}

// A clock set back an hour since the next heart was promised excuses a wait of an hour beyond an interval, and no
// more: the planted three days are reported.
TEST_F(MonkeyTest, AHeartHeldBackFarBeyondWhatTheClockWasSetBackIsReported) {
    HoldHeartsBack(Game);
    Monkey monkey(Game, {.Seed = 1, .Minutes = 0.01, .CheckEverySeconds = 50});
    RunOutOfHeartsAndSetTheClockBack(monkey);
    EXPECT_THAT([&] { monkey.Run(); }, ThrowsMessage<drive::DriveError>(
                                           AllOf(HasSubstr("chaos seed 1 failed"),
                                                 HasSubstr("beyond the 1200 s between two hearts and the 3600 s "
                                                           "that the clock was set back since one was promised"))));
}

// Without the fault the same heart, an hour and an interval away, is waited for, and the player plays on.
TEST_F(MonkeyTest, AHeartPromisedAsTheClockWasSetBackKeepsTheSameSeedPlaying) {
    Monkey monkey(Game, {.Seed = 1, .Minutes = 0.01, .CheckEverySeconds = 50});
    RunOutOfHeartsAndSetTheClockBack(monkey);
    const Monkey::Summary summary = monkey.Run();
    EXPECT_EQ(summary.OutOfHearts, 1);
    EXPECT_EQ(summary.HeartsHeldBack, 1);
    EXPECT_EQ(summary.GrowthAfterWaits, 1);
    EXPECT_EQ(summary.GrowthLevels, 4);
}

TEST_F(MonkeyTest, WhatTheGameLeavesBehindAsLevelsArePlayedIsFoundAtAFreshBoard) {
    int frames = 0;
    Game.AfterFrame = [&] {
        if (Node* scene = Scenes::Find(app::MainSceneName); scene && ++frames % 10 == 0) {
            scene->AddChild("Left");
        }
    };
    Monkey monkey(Game, {.Seed = 3, .Minutes = 0.5, .CheckEverySeconds = 50});
    EXPECT_THAT([&] { monkey.Run(); }, ThrowsMessage<drive::DriveError>(AllOf(
                                           HasSubstr("the game grows with levels played"), HasSubstr("the rest +"))));
}

TEST_F(MonkeyTest, CoinsThatTheLedgerCannotAccountForAreFoundInTheRunningGame) {
    Game.Launch();
    GrantWatch watch;
    watch.Observe(Holdings::Read(Game).value());
    Game.Play(6);
    watch.Observe(Holdings::Read(Game).value());
    Preset("Coins", Game.Get("Coins").AsInt() + 40);
    Game.Relaunch();
    EXPECT_THAT([&] { watch.Observe(Holdings::Read(Game).value()); },
                ThrowsMessage<drive::DriveError>(HasSubstr("Coin, but the ledger accounts for")));
}

// What the game holds and offers after each action, as the monkey reads it: coins, a piggy bank, a race, the pass and
// rewarded ads, each paid for in the ledger as the kit records it.
struct Read {
    int Coins = 0;
    int Hints = 0;
    std::map<std::string, std::map<std::string, std::int64_t>> Earned;
    std::map<std::string, std::int64_t> Spent;
    int Piggy = 0;
    int Prize = 0;
    int PassCoins = 0;
    int Ads = 0;
    std::set<std::int64_t> AdCoins;
    bool Gift = false;
    std::map<std::string, std::int64_t> GiftPays;
    Ledger Claimed;
    /// Items that a remote price of 0 makes free to buy.
    std::set<std::string> FreeToBuy;
    int Lives = 5;
    int MaxLives = 5;
    /// When the next heart comes, on a clock that stands at 0, and the latest it stood at since the last read.
    int NextLife = 1800;
    int LatestClock = 0;
    bool RefillFree = false;
    int CoinsOnLives = 0;
    int RevivesForAds = 0;
    int RevivesForCoins = 0;
    std::string Underpaid;
    /// Set before this read: a restore may come, or was seen to land.
    bool MayRestore = false;
    bool Landed = false;
    /// Items held without end: their uses are recorded, but nothing is taken.
    std::set<std::string> Endless;

    Holdings Take() const {
        Holdings holdings{.Held = {{"Coin", Coins}, {"Hint", Hints}},
                          .Earned = Earned,
                          .Spent = Spent,
                          .RewardedAdsWatched = Ads,
                          .AdAmount = {{"Hint", 1}},
                          .PiggyCoins = Piggy,
                          .RacePrize = Prize};
        if (PassCoins > 0) {
            holdings.PassUnclaimed["Coin"] = PassCoins;
        }
        holdings.IsGiftOffered = Gift;
        holdings.GiftRewards = GiftPays;
        holdings.AdCoins = AdCoins;
        holdings.Claimed = Claimed;
        holdings.FreeToBuy = FreeToBuy;
        holdings.Lives = Lives;
        holdings.MaxLives = MaxLives;
        holdings.NextLifeTime = NextLife;
        holdings.LatestClock = LatestClock;
        holdings.IsRefillFree = RefillFree;
        holdings.RefillCost = 900;
        if (CoinsOnLives > 0) {
            holdings.CoinsSpentOn["Lives"] = CoinsOnLives;
        }
        holdings.RevivesForAds = RevivesForAds;
        holdings.RevivesForCoins = RevivesForCoins;
        holdings.UnderpaidRevives = Underpaid.empty() ? 0 : 1;
        holdings.UnderpaidRevive = Underpaid;
        holdings.Endless = Endless;
        return holdings;
    }
};

struct GrantCase {
    std::string Name;
    std::vector<Read> Reads;
    /// What the last read is told, or nothing when every grant landed once.
    std::string Fault;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const GrantCase& each, std::ostream* out) {
    *out << each.Name;
}

class GrantWatchTest : public testing::TestWithParam<GrantCase> {};

/// A purchase whose product pays a thousand coins, and the daily gift of fifty.
const Ledger Bought{{"t1", {{"Coin", 1000}}}};
const std::map<std::string, std::int64_t> Gift50{{"Coin", 50}};

TEST_P(GrantWatchTest, EachGrantLandsOnceAndOnlyWhatItsCauseOffered) {
    GrantWatch watch;
    const std::vector<Read>& reads = GetParam().Reads;
    for (std::size_t i = 0; i + 1 < reads.size(); ++i) {
        if (reads[i].MayRestore) {
            watch.AllowRestore();
        }
        if (reads[i].Landed) {
            watch.RestoreLanded();
        }
        watch.Observe(reads[i].Take());
    }
    if (reads.back().MayRestore) {
        watch.AllowRestore();
    }
    if (reads.back().Landed) {
        watch.RestoreLanded();
    }
    if (GetParam().Fault.empty()) {
        EXPECT_NO_THROW(watch.Observe(reads.back().Take()));
    } else {
        EXPECT_THAT([&] { watch.Observe(reads.back().Take()); },
                    ThrowsMessage<drive::DriveError>(HasSubstr(GetParam().Fault)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grants, GrantWatchTest,
    testing::Values(
        GrantCase{"CoinsOutsideTheLedger",
                  {{.Coins = 100, .Earned = Ledger{{"LevelComplete", {{"Coin", 100}}}}},
                   {.Coins = 140, .Earned = Ledger{{"LevelComplete", {{"Coin", 100}}}}}},
                  "the player holds 140 Coin, but the ledger accounts for 100"},
        // Hints made endless by a remote setting are used without being taken, and counted again when it goes.
        GrantCase{"HintsUsedWhileEndless",
                  {{.Hints = 2},
                   {.Hints = 2, .Spent = {{"Hint", 1}}, .Endless = {"Hint"}},
                   {.Hints = 2, .Spent = {{"Hint", 3}}, .Endless = {"Hint"}},
                   {.Hints = 2, .Spent = {{"Hint", 3}}}},
                  ""},
        GrantCase{"AHintOutsideTheLedgerOnceNoLongerEndless",
                  {{.Hints = 2},
                   {.Hints = 2, .Spent = {{"Hint", 3}}, .Endless = {"Hint"}},
                   {.Hints = 2, .Spent = {{"Hint", 3}}},
                   {.Hints = 3, .Spent = {{"Hint", 3}}}},
                  "the player holds 3 Hint, but the ledger accounts for 2"},
        GrantCase{
            "APiggyBankBrokenOnce", {{.Piggy = 300}, {.Coins = 300, .Earned = Ledger{{"Piggy", {{"Coin", 300}}}}}}, ""},
        GrantCase{"APiggyBankThatPaysMoreThanItHeld",
                  {{.Piggy = 300}, {.Coins = 600, .Earned = Ledger{{"Piggy", {{"Coin", 600}}}}}},
                  "the piggy bank held 300 coins and paid 600"},
        // Killed after the payment and before the bank was emptied, the relaunched game offers it again.
        GrantCase{"APiggyBankPaidAgainAfterAKill",
                  {{.Piggy = 300},
                   {.Coins = 300, .Earned = Ledger{{"Piggy", {{"Coin", 300}}}}, .Piggy = 300},
                   {.Coins = 600, .Earned = Ledger{{"Piggy", {{"Coin", 600}}}}, .Piggy = 300}},
                  "Piggy paid again before its offer was withdrawn"},
        GrantCase{"TwoRacesWonInTurn",
                  {{.Prize = 375},
                   {.Coins = 375, .Earned = Ledger{{"PoolParty", {{"Coin", 375}}}}},
                   {.Coins = 375, .Earned = Ledger{{"PoolParty", {{"Coin", 375}}}}, .Prize = 200},
                   {.Coins = 575, .Earned = Ledger{{"PoolParty", {{"Coin", 575}}}}}},
                  ""},
        GrantCase{"ARacePrizeClaimedTwice",
                  {{.Prize = 375},
                   {.Coins = 375, .Earned = Ledger{{"PoolParty", {{"Coin", 375}}}}, .Prize = 375},
                   {.Coins = 750, .Earned = Ledger{{"PoolParty", {{"Coin", 750}}}}, .Prize = 375}},
                  "PoolParty paid again"},
        GrantCase{"APassThatPaysMoreThanWasReached",
                  {{.PassCoins = 100}, {.Coins = 200, .Earned = Ledger{{"BattlePass", {{"Coin", 200}}}}}},
                  "the pass paid 200 Coin of the 100 it had reached"},
        // The reward comes as the ad closes, after the ad has counted itself watched.
        GrantCase{"ARewardAfterTheWatchedAd",
                  {{}, {.Ads = 1}, {.Hints = 1, .Earned = Ledger{{"RV", {{"Hint", 1}}}}, .Ads = 1}},
                  ""},
        GrantCase{"ARewardForASkippedAd",
                  {{}, {.Hints = 1, .Earned = Ledger{{"RV", {{"Hint", 1}}}}}},
                  "rewards for 1 rewarded ads, of which 0 were watched"},
        GrantCase{"TwoRewardsForOneAd",
                  {{}, {.Hints = 2, .Earned = Ledger{{"RV", {{"Hint", 2}}}}, .Ads = 1}},
                  "rewards for 2 rewarded ads, of which 1 were watched"},
        GrantCase{"ACoinBonusForAWatchedAd",
                  {{.AdCoins = {40, 30}},
                   {.Coins = 40, .Earned = Ledger{{"RV", {{"Coin", 40}}}}, .Ads = 1, .AdCoins = {40, 30}}},
                  ""},
        GrantCase{"ACoinBonusPaidTwiceForOneAd",
                  {{.AdCoins = {40, 30}},
                   {.Coins = 80, .Earned = Ledger{{"RV", {{"Coin", 80}}}}, .Ads = 1, .AdCoins = {40, 30}}},
                  "rewards for 2 rewarded ads, of which 1 were watched"},
        GrantCase{"CoinsThatNoAdPays",
                  {{.AdCoins = {40, 30}},
                   {.Coins = 45, .Earned = Ledger{{"RV", {{"Coin", 45}}}}, .Ads = 1, .AdCoins = {40, 30}}},
                  "rewarded ads paid 45 coins, where one pays 30 or 40"},
        GrantCase{"APurchaseGranted",
                  {{}, {.Coins = 1000, .Earned = Ledger{{"Market", {{"Coin", 1000}}}}, .Claimed = Bought}},
                  ""},
        // Another purchase comes with its reward, and one that the shop does not pay (a pass) with nothing.
        GrantCase{"TwoMorePurchasesGranted",
                  {{.Coins = 1000, .Earned = Ledger{{"Market", {{"Coin", 1000}}}}, .Claimed = Bought},
                   {.Coins = 2000,
                    .Hints = 5,
                    .Earned = Ledger{{"Market", {{"Coin", 2000}, {"Hint", 5}}}},
                    .Claimed = {{"t1", {{"Coin", 1000}}}, {"t2", {{"Coin", 1000}, {"Hint", 5}}}, {"t3", {}}}}},
                  ""},
        GrantCase{"APurchasePaidTwice",
                  {{}, {.Coins = 2000, .Earned = Ledger{{"Market", {{"Coin", 2000}}}}, .Claimed = Bought}},
                  "the shop paid 2000 Coin for the purchases t1, which pay 1000 Coin"},
        GrantCase{"APurchaseMarkedGrantedThatPaidNothing",
                  {{}, {.Claimed = Bought}},
                  "the shop paid nothing for the purchases t1, which pay 1000 Coin"},
        // The same purchase, granted again after a kill.
        GrantCase{
            "AShopThatPaysWithoutAPurchase",
            {{.Claimed = Bought}, {.Coins = 1000, .Earned = Ledger{{"Market", {{"Coin", 1000}}}}, .Claimed = Bought}},
            "the shop paid 1000 Coin without a purchase granted"},
        GrantCase{"ADailyGiftTakenTwice",
                  {{.Gift = true, .GiftPays = Gift50},
                   {.Coins = 50, .Earned = Ledger{{"DailyGift", {{"Coin", 50}}}}, .Gift = true, .GiftPays = Gift50},
                   {.Coins = 100, .Earned = Ledger{{"DailyGift", {{"Coin", 100}}}}, .Gift = true, .GiftPays = Gift50}},
                  "DailyGift paid again before its offer was withdrawn"},
        GrantCase{"ADailyGiftThatPaysMoreThanItOffered",
                  {{.Gift = true, .GiftPays = Gift50},
                   {.Coins = 100, .Earned = Ledger{{"DailyGift", {{"Coin", 100}}}}, .GiftPays = Gift50}},
                  "the daily gift paid 100 Coin of the 50 Coin it offered"},
        GrantCase{"ADailyGiftThatWasNotOffered",
                  {{}, {.Coins = 50, .Earned = Ledger{{"DailyGift", {{"Coin", 50}}}}}},
                  "the daily gift paid 50 Coin while it was not offered"},
        GrantCase{"ABoosterBoughtWithCoins",
                  {{.Coins = 300, .Earned = Ledger{{"LevelComplete", {{"Coin", 300}}}}},
                   {.Coins = 60,
                    .Hints = 3,
                    .Earned = Ledger{{"LevelComplete", {{"Coin", 300}}}, {"Coin", {{"Hint", 3}}}},
                    .Spent = {{"Coin", 240}}}},
                  ""},
        GrantCase{"ABoosterBoughtForNothing",
                  {{}, {.Hints = 3, .Earned = Ledger{{"Coin", {{"Hint", 3}}}}}},
                  "3 Hint bought with no coins spent"},
        // The operator may set a pack's price to 0; then buying it spends nothing.
        GrantCase{
            "ABoosterMadeFreeByARemotePrice",
            {{.FreeToBuy = {"Hint"}}, {.Hints = 3, .Earned = Ledger{{"Coin", {{"Hint", 3}}}}, .FreeToBuy = {"Hint"}}},
            ""},
        GrantCase{"ALedgerThatGoesBackUnasked",
                  {{.Coins = 100, .Earned = Ledger{{"LevelComplete", {{"Coin", 100}}}}}, {}},
                  "the ledger forgot the 100 Coin that LevelComplete paid"},
        // Each begins with a win that gives back the heart its level took.
        GrantCase{
            "AHeartForAWatchedAd", {{.Lives = 3}, {.Lives = 4}, {.Ads = 1, .Lives = 4}, {.Ads = 1, .Lives = 5}}, ""},
        // Found by seed 700: the heart of an ad that fills the last place stops the next one's count, as a refill
        // does.
        GrantCase{
            "AHeartForAWatchedAdThatFillsTheHearts", {{.Lives = 4}, {.Ads = 1, .Lives = 5, .NextLife = 3600}}, ""},
        GrantCase{"TheHeartsFilledWithNoAdWatched",
                  {{.Lives = 4}, {.Lives = 5, .NextLife = 3600}},
                  "the hearts were refilled from 4 to 5 for 0 coins of the 900 it costs"},
        GrantCase{"AHeartForAFailedAd",
                  {{.Lives = 3}, {.Lives = 4}, {.Lives = 5}},
                  "hearts for 1 rewarded ads, of which 0 were watched"},
        // One ad pays one thing: a heart, or a booster.
        GrantCase{
            "AHeartAndAHintForOneAd",
            {{.Lives = 3}, {.Lives = 4}, {.Hints = 1, .Earned = Ledger{{"RV", {{"Hint", 1}}}}, .Ads = 1, .Lives = 5}},
            "hearts for 1 rewarded ads, of which 0 were watched"},
        // A heart due and a level's start between two reads leave the count as it was; the win gives the heart back.
        GrantCase{"AStartHiddenByAHeartThatWasDue",
                  {{.Lives = 3}, {.Lives = 4, .NextLife = 0}, {.Lives = 4}, {.Lives = 5}},
                  ""},
        // A refill, and a level started on it, between two reads.
        GrantCase{"ARefillAndAStart",
                  {{.Coins = 900, .Earned = Ledger{{"LevelComplete", {{"Coin", 900}}}}, .Lives = 0},
                   {.Earned = Ledger{{"LevelComplete", {{"Coin", 900}}}},
                    .Spent = {{"Coin", 900}},
                    .Lives = 4,
                    .NextLife = 3600,
                    .CoinsOnLives = 900},
                   {.Earned = Ledger{{"LevelComplete", {{"Coin", 900}}}},
                    .Spent = {{"Coin", 900}},
                    .Lives = 5,
                    .NextLife = 3600,
                    .CoinsOnLives = 900}},
                  ""},
        GrantCase{"HeartsThatTheClockBrought", {{.Lives = 0, .NextLife = 0}, {.Lives = 2, .NextLife = 1800}}, ""},
        // Found by seed 108: while the offer to restore stood over the game, unread, the clock passed the next heart
        // and was set back; that heart came by the clock.
        GrantCase{"AHeartDueWhileUnreadThoughTheClockWentBack",
                  {{.Lives = 4}, {.Lives = 5, .NextLife = 3000, .LatestClock = 1900}},
                  ""},
        GrantCase{"AHeartThatWasNeverDueWhileUnread",
                  {{.Lives = 4}, {.Lives = 5, .NextLife = 3000, .LatestClock = 1700}},
                  "the hearts were refilled from 4 to 5"},
        // Found by seed 943: the restore of another phone's state brought five hearts where the player had three,
        // and a level started on them before the read that saw it land. The win that gave its heart back came after
        // the reads in which a new account may start.
        GrantCase{"AHeartTakenAfterARestoreGivenBackByAWin",
                  {{.Lives = 4},
                   {.Lives = 3},
                   {.Lives = 4, .NextLife = 3600, .Landed = true},
                   {.Lives = 4, .NextLife = 3600},
                   {.Lives = 4, .NextLife = 3600},
                   {.Lives = 4, .NextLife = 3600},
                   {.Lives = 5, .NextLife = 3600}},
                  ""},
        GrantCase{"AHeartGivenBackTwiceAfterARestore",
                  {{.Lives = 3},
                   {.Lives = 2, .NextLife = 3600, .Landed = true},
                   {.Lives = 2, .NextLife = 3600},
                   {.Lives = 2, .NextLife = 3600},
                   {.Lives = 2, .NextLife = 3600},
                   {.Lives = 3, .NextLife = 3600},
                   {.Lives = 4, .NextLife = 3600}},
                  "hearts for 1 rewarded ads, of which 0 were watched"},
        // A level's start takes a heart, and a win gives it back, also for a level won before.
        GrantCase{"AHeartGivenBackByAWin", {{.Lives = 4}, {.Lives = 3}, {.Lives = 4}}, ""},
        GrantCase{"AHeartGivenBackTwice",
                  {{.Lives = 4}, {.Lives = 3}, {.Lives = 4}, {.Lives = 5}},
                  "hearts for 1 rewarded ads, of which 0 were watched"},
        GrantCase{"ARefillForItsPrice",
                  {{.Coins = 900, .Earned = Ledger{{"LevelComplete", {{"Coin", 900}}}}, .Lives = 0},
                   {.Earned = Ledger{{"LevelComplete", {{"Coin", 900}}}},
                    .Spent = {{"Coin", 900}},
                    .Lives = 5,
                    .NextLife = 3600,
                    .CoinsOnLives = 900}},
                  ""},
        GrantCase{"TheFreeFirstRefill", {{.Lives = 0, .RefillFree = true}, {.Lives = 5, .NextLife = 3600}}, ""},
        GrantCase{"ARefillForNothing",
                  {{.Lives = 0}, {.Lives = 5, .NextLife = 3600}},
                  "the hearts were refilled from 0 to 5 for 0 coins of the 900 it costs"},
        GrantCase{"AReviveForAWatchedAd", {{}, {.Ads = 1}, {.Ads = 1, .RevivesForAds = 1}}, ""},
        // Killed between the ad and the level going on, the relaunched game must not revive again.
        GrantCase{"TwoRevivesForOneAd",
                  {{}, {.Ads = 1, .RevivesForAds = 1}, {.Ads = 1, .RevivesForAds = 2}},
                  "revives for 1 rewarded ads, of which 0 were watched"},
        GrantCase{"AReviveForCoinsThatTookTooFew",
                  {{}, {.RevivesForCoins = 1, .Underpaid = "1 revives for coins took 0 coins"}},
                  "1 revives for coins took 0 coins"},
        GrantCase{"ARestoreStartsANewAccount",
                  {{.Coins = 100, .Earned = Ledger{{"LevelComplete", {{"Coin", 100}}}}},
                   {.Coins = 30, .Earned = Ledger{{"LevelComplete", {{"Coin", 30}}}}, .MayRestore = true},
                   {.Coins = 70, .Earned = Ledger{{"LevelComplete", {{"Coin", 70}}}}}},
                  ""},
        // A restore that may land excuses no grant paid wrongly into an account that goes on.
        GrantCase{"AGiftPaidTwiceWhileARestoreMayLand",
                  {{.Gift = true, .GiftPays = Gift50},
                   {.Coins = 100, .Earned = Ledger{{"DailyGift", {{"Coin", 100}}}}, .MayRestore = true}},
                  "the daily gift paid 100 Coin of the 50 Coin it offered"},
        // One seen to land may bring a ledger that has grown beyond this device's.
        GrantCase{"ALargerLedgerThatALandedRestoreBrought",
                  {{.Gift = true, .GiftPays = Gift50},
                   {.Coins = 100, .Earned = Ledger{{"DailyGift", {{"Coin", 100}}}}, .Landed = true},
                   {.Coins = 150, .Earned = Ledger{{"DailyGift", {{"Coin", 100}}}, {"LevelComplete", {{"Coin", 50}}}}}},
                  ""},
        // ... which is held to the ledger as the first was.
        GrantCase{"CoinsOutsideTheLedgerAfterARestore",
                  {{.Coins = 100, .Earned = Ledger{{"LevelComplete", {{"Coin", 100}}}}},
                   {.Coins = 30, .Earned = Ledger{{"LevelComplete", {{"Coin", 30}}}}, .MayRestore = true},
                   {.Coins = 90, .Earned = Ledger{{"LevelComplete", {{"Coin", 30}}}}}},
                  "the player holds 90 Coin, but the ledger accounts for 30"}),
    [](const auto& info) { return info.param.Name; });

class ReviveTallyTest : public velkit::LevelScreensTest {
protected:
    ReviveTallyTest() {
        Game.Configure("ReviveSystem", R"({"Settings": {"FreeRevivesTillLevel": 0, "NumberOfFreeRevives": 0}})");
        Game.BeforeLaunch = [this, presets = Game.BeforeLaunch] {
            Invoke(presets);
            Tally.Listen(Game);
        };
    }

    Holdings Counted() const {
        Holdings counted;
        Tally.Fill(counted);
        return counted;
    }

    void Revive(std::string_view button) {
        RunOutOfStars();
        Tally.Note();
        Game.Tap(button);
        Game.UntilClosed(Views::Revive);
    }

    ReviveTally Tally;
};

TEST_F(ReviveTallyTest, EachReviveIsToldApartByWhatPaidForIt) {
    Start(500);
    Revive("ReviveForAd");
    Revive("Popup/Revive");
    const Holdings counted = Counted();
    EXPECT_EQ(counted.RevivesForAds, 1);
    EXPECT_EQ(counted.RevivesForCoins, 1);
    EXPECT_EQ(counted.UnderpaidRevives, 0);
}

TEST_F(ReviveTallyTest, AReviveForCoinsThatTakesLessThanItsPriceIsCounted) {
    Start(500);
    RunOutOfStars();
    Tally.Note();
    // The price drops after the player saw it, as no remote setting could between two reads of the monkey's.
    Game.Remote("Revive_Configs", R"({"Cost": [1]})");
    Game.Tap("Popup/Revive");
    Game.UntilClosed(Views::Revive);
    const Holdings counted = Counted();
    EXPECT_EQ(counted.RevivesForCoins, 1);
    EXPECT_EQ(counted.UnderpaidRevives, 1);
    EXPECT_THAT(counted.UnderpaidRevive, HasSubstr("1 revives for coins took 1 coins of the 300 each costs"));
}

TEST_F(MonkeyTest, AFreshInstallIsPlayedOverWeeksThroughLostLevelsAndEmptyHearts) {
    LongPlay player(Game, {.Seed = 5, .UntilLevel = 45, .LossChance = 0.3});
    const LongPlay::Summary summary = player.Run();
    EXPECT_EQ(summary.Level, 45);
    EXPECT_GT(summary.Days, 3);
    EXPECT_GT(summary.Losses, 5);
    EXPECT_GT(summary.Refills + summary.Waits, 0);
}

// A player whose progress stops short of the level asked for fails the run, rather than running out of days.
TEST_F(MonkeyTest, ALongPlayThatStallsShortOfItsLevelFails) {
    Game.AfterFrame = [this] {
        if (Game.IsRunning() && IsGameLoaded() && Game.Get("CurrentLevel").AsInt() > 8) {
            Game.Set("CurrentLevel", 8);
        }
    };
    LongPlay player(Game, {.Seed = 5, .UntilLevel = 12, .MostDays = 3});
    EXPECT_THAT([&] { player.Run(); },
                ThrowsMessage<drive::DriveError>(HasSubstr("the player stands at level 8 of the 12 to reach")));
}

struct StretchesCase {
    std::string Name;
    /// What each of three stretches grew by, beside the board and new views.
    std::vector<std::pair<std::map<std::string, int>, std::map<std::string, int>>> NodesAndObjects;
    std::vector<std::string> Grown;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const StretchesCase& each, std::ostream* out) {
    *out << each.Name;
}

class StretchesTest : public testing::TestWithParam<StretchesCase> {};

TEST_P(StretchesTest, OnlyWhatGrowsInTheSamePlaceInEveryStretchIsALeak) {
    std::vector<Census::Growth> growths;
    for (const auto& [nodes, objects] : GetParam().NodesAndObjects) {
        growths.push_back({.NodesByPlace = nodes, .ObjectsByView = objects});
    }
    EXPECT_EQ(Monkey::GrownInEveryStretch(growths), GetParam().Grown);
}

INSTANTIATE_TEST_SUITE_P(
    Growth, StretchesTest,
    testing::Values(
        // Found by seed 95: the map opened a zone and the shop showed more cards, each stretch somewhere else.
        StretchesCase{"AViewThatBuildsMoreOfItself",
                      {{{{"GameMenu/Shop/Shelves", 28}, {"GameplayView/Drone", 2}}, {{"GameMenu", 60}}},
                       {{{"GameMenu/Home/Meta", 71}, {"GameMenu/Home/Rewards", 20}}, {{"GameMenu", 148}}},
                       {{{"GameMenu/Shop/Shelves", 65}, {"GameMenu/Home/Left", 16}}, {{"GameMenu", 122}}}},
                      {}},
        StretchesCase{
            "ObjectsLeftInAViewThatDoesNotGrow",
            {{{}, {{"GameMenu", 10}}}, {{}, {{"GameMenu", 10}}}, {{{"GameMenu/Shop", 1}}, {{"GameMenu", 10}}}},
            {"GameMenu objects"}},
        StretchesCase{"NodesLeftInOnePlace",
                      {{{{"GameMenu/Shop", 4}}, {{"GameMenu", 4}}},
                       {{{"GameMenu/Shop", 4}}, {{"GameMenu", 4}}},
                       {{{"GameMenu/Shop", 4}}, {{"GameMenu", 4}}}},
                      {"GameMenu/Shop nodes"}}),
    [](const auto& info) { return info.param.Name; });

struct LongGrowthCase {
    std::string Name;
    /// What each level leaves behind, for good.
    int Objects = 0;
    long HeapBytes = 0;
    int LastLevel = 450;
    std::string Grown;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const LongGrowthCase& each, std::ostream* out) {
    *out << each.Name;
}

class LongGrowthTest : public testing::TestWithParam<LongGrowthCase> {};

// The first board after each launch, every fourth level, with boards and views that differ as in play.
TEST_P(LongGrowthTest, ALongRunFindsWhatAKillDoesNotClear) {
    std::vector<LongPlay::Sample> samples;
    std::mt19937 random(7);
    for (int level = 1; level < GetParam().LastLevel; ++level) {
        const int board = std::uniform_int_distribution(500, 9000)(random);
        Census counts{.Objects = board + std::uniform_int_distribution(3690, 4090)(random) + GetParam().Objects * level,
                      .HeapBytes = 3'000'000 + 500L * board + GetParam().HeapBytes * level,
                      .BoardObjects = board};
        samples.push_back({.Level = level, .LevelsSinceLaunch = level % 4, .Counts = counts});
    }
    const auto growth = LongPlay::FindGrowth(samples);
    if (GetParam().Grown.empty()) {
        EXPECT_EQ(growth, std::nullopt);
    } else {
        EXPECT_THAT(growth, testing::Optional(HasSubstr(GetParam().Grown)));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LongGrowthTest,
                         testing::Values(LongGrowthCase{"Sound"},
                                         LongGrowthCase{"AnObjectALevel", 1, 0, 450, "objects beside the board"},
                                         LongGrowthCase{"HeapOf100KBALevel", 0, 100'000, 450, "MB of heap"},
                                         // Too few boards after a launch past level 50 to tell.
                                         LongGrowthCase{"TooShortToTell", 1, 100'000, 100, ""}),
                         [](const auto& info) { return info.param.Name; });

/// What thirty levels on one small board may grow the game by, once the first 45 have made every view that levels
/// bring. Measured: no node, tween or routine, one object and 18 KB of heap. A level that leaves a node or an object
/// behind grows these by 30, and one that leaves 100 KB by 3 MB.
constexpr Census::Allowance ThirtyLevels{.Nodes = 5, .Tweens = 2, .Routines = 2, .Objects = 5, .HeapBytes = 300'000};

/// Plays 30 levels more on the same small board, after 45 that made every view the levels bring, and says how much
/// the game grew, seen at a fresh board.
Census::Growth GrowthOverThirtyLevels(drive::Player& game) {
    game.Launch();
    game.Play(45);
    game.ReachBoard();
    // Each count is taken while one other is held, as the counts' maps are on the heap they measure.
    Census before = Census::Take();
    before = Census::Take();
    game.Play(30);
    game.ReachBoard();
    return Census::Take().Since(before);
}

class OneBoardTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The same small board at every level, so that only what the levels leave behind can differ.
        const LevelBuilder board = LevelBuilder(4, 4).Arrow({{2, 1}, {1, 1}}).Arrow({{2, 2}, {3, 2}});
        for (int level = 1; level <= 80; ++level) {
            UseBoard(level, board);
        }
    }
};

/// What a leaking game would leave behind at each level.
enum class Leak { None, Node, Object, Heap };

/// Leaves its leak once for each level's board, and keeps what it left.
class LeakPlanter {
public:
    LeakPlanter(Leak leak, std::size_t heapBytes) : _leak(leak), _heapBytes(heapBytes) {}

    void AfterFrame() {
        const auto* game = puzzle::FindQuivarnController();
        Node* scene = Scenes::Find(app::MainSceneName);
        if (!game || !scene || !game->GameRefs().ArrowsController) {
            return;
        }
        const Handle level = game->GameRefs().ArrowsController->LevelScope().GetHandle();
        if (level == _level) {
            return;
        }
        _level = level;
        switch (_leak) {
        case Leak::None:
            break;
        case Leak::Node:
            scene->AddChild("Left");
            break;
        case Leak::Object:
            _left.push_back(std::make_unique<Scope>());
            break;
        case Leak::Heap:
            _heap.emplace_back(_heapBytes, 'x');
            break;
        }
    }

private:
    Leak _leak;
    std::size_t _heapBytes;
    Handle _level;
    std::vector<std::unique_ptr<Scope>> _left;
    std::vector<std::string> _heap;
};

struct LeakCase {
    std::string Name;
    Leak Leaked;
    /// What each check must name; nothing for a game that leaks nothing, which both must pass.
    std::string Grown;
    std::string ChaosGrown;
};

/// Names the case in test listings, rather than its bytes.
[[maybe_unused]] void PrintTo(const LeakCase& each, std::ostream* out) {
    *out << each.Name;
}

class PlantedLeakTest : public OneBoardTest, public testing::WithParamInterface<LeakCase> {
protected:
    std::shared_ptr<LeakPlanter> Plant(std::size_t heapBytes) {
        if (GetParam().Leaked == Leak::Heap && !Census::SeesHeap()) {
            return nullptr;
        }
        auto planter = std::make_shared<LeakPlanter>(GetParam().Leaked, heapBytes);
        Game.AfterFrame = [planter] { planter->AfterFrame(); };
        return planter;
    }
};

TEST_P(PlantedLeakTest, ThirtyLevelsOnOneBoardShowWhatEachLevelLeavesBehind) {
    const auto planter = Plant(100'000);
    if (!planter) {
        GTEST_SKIP() << "the heap cannot be counted under this allocator";
    }
    const Census::Growth growth = GrowthOverThirtyLevels(Game);
    if (GetParam().Grown.empty()) {
        EXPECT_THAT(growth.Beyond(ThirtyLevels), testing::IsEmpty()) << growth.Describe();
    } else {
        EXPECT_THAT(growth.Beyond(ThirtyLevels), testing::Contains(GetParam().Grown)) << growth.Describe();
    }
}

// Beside views that open and boards that grow, the chaos check tells a leak of heap from them at a quarter of a
// megabyte a level; the thirty levels on one board find 100 KB.
// An object a level grows a stretch by four, which a stretch that also makes a view for the first time may take for the
// scopes that the view's controller owns; this run makes its views in its first stretch, which grows past that anyway.
TEST_P(PlantedLeakTest, TheChaosCheckFindsWhatEachLevelLeavesBehind) {
    const auto planter = Plant(250'000);
    if (!planter) {
        GTEST_SKIP() << "the heap cannot be counted under this allocator";
    }
    Monkey monkey(Game, {.Seed = 1, .Minutes = 0.5, .CheckEverySeconds = 50});
    std::string failure;
    try {
        EXPECT_EQ(monkey.Run().GrowthLevels, 4);
    } catch (const drive::DriveError& error) {
        failure = error.what();
    }
    if (GetParam().ChaosGrown.empty()) {
        EXPECT_EQ(failure, "");
    } else {
        EXPECT_THAT(failure, AllOf(HasSubstr("the game grows with levels played"), HasSubstr(GetParam().ChaosGrown)));
    }
}

INSTANTIATE_TEST_SUITE_P(Leaks, PlantedLeakTest,
                         testing::Values(LeakCase{"Nothing", Leak::None, "", ""},
                                         LeakCase{"ANode", Leak::Node, "nodes", "the rest nodes"},
                                         LeakCase{"AnObject", Leak::Object, "objects", "the rest objects"},
                                         LeakCase{"Heap", Leak::Heap, "heap", "levels played (heap)"}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace monkey
