/*
 * Grants rewards and follows them to the balance, the boosters and powerups they belong to, the
 * counter on screen, and the words and icons of a reward cell. The fixture builds its own counter
 * and animator over the running game and registers the animator with the flight system, so flights
 * started through that system land on the test's counter. A grant changes the balance at once,
 * while the counter may trail behind it during a flight. The tests therefore record the amounts
 * that the counter shows over time and compare them with the balance.
 */
#include "Velkit/Currency/CurrencyView.h"
#include "Velkit/Floater/FloaterData.h"
#include "Velkit/Floater/FloaterView.h"
#include "Velkit/Lives/BaseLivesSystem.h"
#include "Velkit/Localization/LocalizationSystem.h"
#include "Velkit/Powerups/PreLevelPowerupsSystem.h"
#include "Velkit/Rewards/Flight/RewardAnimationObject.h"
#include "Velkit/Rewards/IRewardSystem.h"
#include "Velkit/Rewards/RewardAnimationController.h"
#include "Velkit/Rewards/RewardAnimationSystem.h"
#include "Velkit/Rewards/RewardView.h"
#include "Velkit/UI/IUISystem.h"
#include "game/economy/EconomyTest.h"

namespace {

// Starts from 100 coins on a ready board, which is where the figures in these tests come from.
class Rewards : public EconomyTest {
protected:
    void SetUp() override {
        Preset("Coins", 100);
        Start(FreeRows());
        // A full-size layer beside the blocker view, to hold the test's own widgets apart from the
        // game's screens.
        Screen = ui::Box(*Systems().UISystem().GetView(Views::Blocker).GetNode().Parent()).Stretch();
        Counter = widgets::CurrencyCounter(*Screen);
        Counter->Root().At(400, 1200);
        Counter->Show();
        // The counter must exist before the animator, which is given it as the place where coins
        // land.
        Animator = widgets::RewardAnimator(*Screen, {.Counter = Counter});
        Animator->Initialize();
        // Flights need a registered controller. The test that resets the system further down shows
        // what happens without one.
        Flights().RewardAnimationControllerShown(*Animator);
    }

    static RewardAnimationSystem& Flights() { return Systems().RewardAnimationSystem(); }
    static void Give(RewardType type, float amount) {
        Systems().RewardSystem().GiveReward({type, amount}, RewardSourceType::none);
    }
    static std::string Shown(const CurrencyView& counter) { return counter.Refs().AmountText->PlainText(); }

    /// Each different amount that the counter shows in that time.
    std::vector<std::string> Watch(float seconds) {
        // Turns seconds into checks at 60 a second: Watch(3) counts down from 180, and the
        // condition holds on the check that finds zero.
        int frames = RoundToInt(seconds * 60);
        return WatchUntil([&] { return frames-- == 0; });
    }

    /// Each different amount that the counter shows until the condition holds.
    std::vector<std::string> WatchUntil(const std::function<bool()>& condition) {
        // The list begins with the amount on show before any frame runs, so it is never empty and
        // back() is valid.
        std::vector<std::string> amounts{Shown(*Counter)};
        Game.Until([&] {
            // Compared with the last entry only, so an amount that the counter comes back to later
            // is listed again. The reading is taken before the condition is tested, so the amount
            // shown at the very end is included.
            if (Shown(*Counter) != amounts.back()) {
                amounts.push_back(Shown(*Counter));
            }
            return condition();
        });
        return amounts;
    }

    bool IsACoinFlying() const {
        // Looks at active nodes only, because a coin object may stay in the tree after it has
        // landed.
        return std::ranges::any_of(Animator->GetNode().FindAllInChildren<RewardAnimationObject>(),
                                   [](const RewardAnimationObject* coin) { return coin->GetNode().IsActive(); });
    }

    Ref<ui::Node> Screen;
    Ref<CurrencyView> Counter;
    Ref<RewardAnimationController> Animator;
};

TEST_F(Rewards, EachKindReachesItsOwnSystemAndSomeGrantNothing) {
    // Coins are whole, so 2.9 is cut to 2 and the balance becomes 102, not 103.
    Give(RewardType::Coin, 2.9f);
    Give(RewardType::Wand, 2);
    Give(RewardType::Rocket, 4);
    Give(RewardType::Lives, 30);
    for (const RewardType idle : {RewardType::GridScale, RewardType::TimeFreeze, RewardType::ExtraTime}) {
        Give(idle, 5);
    }
    Game.Step();
    // The figures are read after a relaunch, so they show what was saved and not just what was
    // held in memory.
    Game.Relaunch();
    EXPECT_EQ(Coins(), 102);
    EXPECT_EQ(Stock(BoosterType::Wand), 5);
    // Still the starting three: the reward of five for GridScale was accepted and granted nothing.
    EXPECT_EQ(Stock(BoosterType::GridScale), 3);
    EXPECT_EQ(Systems().PreLevelPowerupsSystem().GetInventory(PowerupTypes::Rocket), 4);
    EXPECT_EQ(Systems().PreLevelPowerupsSystem().GetInventory(PowerupTypes::ExtraTime), 0);
    EXPECT_TRUE(Systems().LivesSystem().IsInfiniteLivesActive());
}

TEST_F(Rewards, TheTopCounterCountsCoinsInWhileOthersJumpToTheBalance) {
    CurrencyView& beneath = widgets::CurrencyCounter(*Screen);
    beneath.Show();
    // Showing the counter again puts it back on top, above the one that was shown after it. The
    // top counter is the one that waits for the coins.
    Counter->Show();
    Give(RewardType::Coin, 12);
    EXPECT_EQ(Shown(beneath), "112");

    bool isOver = false;
    Flights().PlayCurrencyAnimation({.Count = 12, .OnCompleteAnimationCallback = [&] { isOver = true; }});
    // The twelve coins arrive in four lots of three. The first entry, 100, proves that the grant
    // alone did not move this counter.
    EXPECT_EQ(WatchUntil([&] { return isOver; }), (std::vector<std::string>{"100", "103", "106", "109", "112"}));
}

TEST_F(Rewards, TheCounterAlwaysEndsOnTheBalance) {
    const auto fly = [](int count, bool isBunch = true) {
        Flights().PlayCurrencyAnimation({.Count = count, .IsBunchAnimation = isBunch});
    };
    const auto spend = [] { Systems().CurrencySystem().DeductCurrency(CurrencyType::Coin, 30, CurrencySink::Hint); };
    // The cases share one balance and each starts where the last ended: 100, 70 after the
    // deduction, 77 after the grant, 77 after a flight that granted nothing, then 80, 91 and 132.
    // Moving a case changes the figures of those after it, but not the check, which reads the
    // balance anew.
    const std::pair<const char*, Action> cases[] = {
        {"a deduction", spend},
        {"a grant with no flight", [] { Give(RewardType::Coin, 7); }},
        {"a flight with no grant", [&] { fly(50); }},
        {"a curved flight", [&] { Give(RewardType::Coin, 3), fly(3, false); }},
        {"a deduction under a flight", [&] { Give(RewardType::Coin, 41), fly(41), spend(); }},
        {"a show under a flight", [&] { Give(RewardType::Coin, 41), fly(41), Counter->Show(); }},
        {"a count down", [&] { Counter->UpdateCountOnDeduction(30, spend); }},
    };
    for (const auto& [name, play] : cases) {
        play();
        // Long enough for any flight to have landed and the count to have settled.
        EXPECT_EQ(Watch(3).back(), std::to_string(Coins())) << name;
    }
    // With nothing in flight, a deduction must show in the same call, so no time is given here.
    spend();
    EXPECT_EQ(Shown(*Counter), std::to_string(Coins()));
}

TEST_F(Rewards, WithNoScreenToFlyOnTheCompletionStillRuns) {
    // Clears the controller that SetUp registered, so the flights below have no screen.
    Flights().Initalize();
    int completions = 0;
    const RewardAnimationData flight{.Count = 5, .OnCompleteAnimationCallback = [&] { ++completions; }};
    Flights().PlayRewardsAnimation({{RewardType::Coin, 5}}, {});
    Flights().PlayCurrencyAnimation(flight);
    Flights().PlayStarAnimation(flight);
    // The currency and star flights report once each. The rewards call was given no callback, and
    // it just has to return.
    EXPECT_EQ(completions, 2);
}

TEST_F(Rewards, CoinsFlownToABankPulseItAndLeaveTheCounterAlone) {
    ui::Node& bank = ui::Box(*Screen, "Bank").Size(200);
    Animator->PlayCustomCurrencyAnimation({.RewardTransform = bank, .RewardContainerTransform = bank, .Amount = 12});
    // Waits for the first pulse. Before it no coin may be flying and the bank is at rest, so the
    // condition below could hold at once.
    Game.Until([&] { return bank.LocalScale().x > 1; });
    // The bank may come to rest between two coins: only once the last has landed is its rest the end.
    EXPECT_EQ(WatchUntil([&] { return !IsACoinFlying() && bank.LocalScale().x == 1; }),
              std::vector<std::string>{"100"});
}

TEST_F(Rewards, FlyingStarsAddUpToTheirCount) {
    std::vector<int> shares;
    bool isOver = false;
    Flights().PlayStarAnimation({.Count = 23,
                                 .OnSingleSequenceComplete = [&](int share) { shares.push_back(share); },
                                 .OnCompleteAnimationCallback = [&] { isOver = true; }});
    Game.Until([&] { return isOver; }, "the last star");
    // Ten stars share the count: 23 / 10 gives 2 each, and the last also takes the remainder of 3.
    // So 9 x 2 + 5 = 23, and a running total ends exactly on the count.
    EXPECT_EQ(shares, (std::vector{2, 2, 2, 2, 2, 2, 2, 2, 2, 5}));
}

TEST_F(Rewards, ACellWordsEachKindAndPicksItsPile) {
    RewardView& cell = widgets::RewardItem(*Screen);
    // Lives are given in minutes, so 125 reads as 2 x 60 + 5. The zero for Avatar still reads x1.
    // Keep the large coin reward last, because the icon checked after the loop is the one it
    // leaves in the cell.
    const std::pair<GameReward, const char*> cases[] = {
        {{RewardType::Hint, 2.5f}, "x2.5"},       {{RewardType::GridScale, 2}, "2"},
        {{RewardType::Lives, 45}, "45m"},         {{RewardType::Lives, 60}, "1hr"},
        {{RewardType::Lives, 90}, "1hr 30m"},     {{RewardType::Lives, 120}, "2hrs"},
        {{RewardType::Lives, 125}, "2hrs 5m"},    {{RewardType::IncreaseTotalLives, 3}, "+3"},
        {{RewardType::NoAds, 1}, "NO ADS"},       {{RewardType::Avatar, 0}, "x1"},
        {{RewardType::Coin, 2000000}, "2000000"},
    };
    for (const auto& [reward, text] : cases) {
        cell.Initialize(reward);
        EXPECT_EQ(cell.Root().Amount->PlainText(), text);
    }
    EXPECT_EQ(cell.Root().Icon->GetSprite().Name(), "common/coins_6");
    Systems().LocalizationSystem().LoadLanguage(Language::Japanese);
    for (const auto& [reward, text] : {std::pair{GameReward{RewardType::Lives, 125}, "2時間5分"},
                                       std::pair{GameReward{RewardType::NoAds, 1}, "広告なし"}}) {
        // The cell is filled again after the change of language, as its words are chosen when it
        // is initialized.
        cell.Initialize(reward);
        EXPECT_EQ(cell.Root().Amount->PlainText(), text);
    }
    cell.Initialize({RewardType::Coin, 99});
    EXPECT_EQ(cell.Root().Icon->GetSprite().Name(), "common/coins_1");
}

TEST_F(Rewards, ARestartedToastLeavesNoViewBehindAndATooltipToggles) {
    const int openBefore = Systems().UISystem().GetOpenViewsCount();
    // The second toast is shown while the first may still be up. The count of open views must then
    // fall back to where it began, which it would not if the first had left a view of its own.
    for (const char* text : {"First", "Second"}) {
        Systems().UISystem().ShowView({Views::GameFloaterView, FloaterData{.Text = text}});
        Game.Until([&] { return Game.Shows(text); }, text);
    }
    Game.Until([&] { return Systems().UISystem().GetOpenViewsCount() == openBefore; }, "the toast to go");

    FloaterView& tooltip = widgets::Tooltip(*Screen);
    // The same call is made three times, and the last argument makes it a toggle: it shows, hides
    // and shows again.
    for (const bool isShown : {true, false, true}) {
        tooltip.Show("A tip", Counter->Root(), FloaterNotchPosition::InvertCenter, true);
        EXPECT_EQ(Game.Shows("A tip"), isShown);
    }
    // The last showing hides itself in its time.
    Game.Wait(FloaterView::AutoHideSeconds - 0.1f);
    EXPECT_TRUE(Game.Shows("A tip"));
    // The two waits end 0.1 seconds before and 0.1 seconds after the time for hiding, which
    // brackets it closely.
    Game.Wait(0.2f);
    EXPECT_FALSE(Game.Shows("A tip"));
}

} // namespace
