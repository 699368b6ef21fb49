/*
 * Wins levels with a chosen number of stars and checks the level-complete screen: its badge, its
 * rewards row, the ways to replay, the warning before a replay is skipped and the bonus for an ad.
 * Win makes the wrong moves, solves the board and waits for the screen's entrance, so stars and
 * buttons are read once they have settled. Coins carry over from win to win at 40 each, and the
 * expected balances are running sums of these, less what a replay costs. ExpectPlaying then
 * confirms which level the chosen button led to.
 */
#include "Velkit/Level/BaseLevelSystem.h"
#include "Velkit/LevelEnd/Rewards/LevelCompleteRewardContainerView.h"
#include "Velkit/LiveOps/BattlePass/BattlePassSystem.h"
#include "Velkit/LiveOps/LiveOpsSystem.h"
#include "Velkit/LiveOps/PiggyBank/PiggyBankSystem.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/ui/Image.h"
#include "game/level/LevelScreensTest.h"

namespace velkit {
namespace {

class LevelCompleteScreenTest : public LevelScreensTest {
protected:
    // Each slot holds its stamped star as the second child, and one counts only when it is
    // practically opaque, so a star still fading in is left out.
    static int StampedStars() {
        int stamped = 0;
        for (const Node* slot : Find("LevelComplete").FindDescendant("Badge")->Find("Stars")->Children()) {
            stamped += dynamic_cast<ui::Image&>(slot->Child(1)).Alpha() > 0.99f;
        }
        return stamped;
    }

    /// What a cell of the rewards row shows under its picture; its count runs on a while after it arrives.
    static std::string AmountIn(std::string_view cell) {
        return dynamic_cast<ui::Text&>(Find(cell).Find("Amount")->Child(0)).Content();
    }

    // The result is dereferenced unchecked, so this may be called only while the level-complete
    // screen has its rewards row.
    static LevelCompleteRewardContainerView& Row() {
        return *Find("LevelComplete").FindInChildren<LevelCompleteRewardContainerView>();
    }
};

TEST_F(LevelCompleteScreenTest, AFreshInstallWinsWithThreeTwoAndOneStars) {
    Game.Launch();
    Game.Play(1);
    // The first level ends without a level-complete screen, so the test waits for the next level's
    // label instead of calling Win.
    Game.Until([this] { return Game.Shows("LVL 2"); });
    for (const auto& [level, stars] : {std::pair{2, 3}, {3, 2}, {4, 1}}) {
        SCOPED_TRACE(level);
        ExpectPlaying(level);
        EXPECT_EQ(HudStars(), 3);
        Win(stars);
        EXPECT_TRUE(Game.Shows(fmt::format("Level {}", level)));
        EXPECT_EQ(StampedStars(), stars);
        EXPECT_FALSE(Game.IsOpen(Views::GameplayView));
        // With fewer than three stars the screen offers a replay first, and Next can be tapped
        // only after Continue.
        EXPECT_EQ(Game.CanTap("Next"), stars == 3);
        if (stars < 3) {
            Game.Tap("LevelComplete/Continue");
        }
        // Level 1 paid 40 as well, so the total after level n is 40 times n: 80 after level 2 and
        // 160 after level 4.
        Game.Until([&] { return Game.Shows(std::to_string(40 * level)); }, "the counter to catch up");
        EXPECT_TRUE(Game.Shows("+40"));
        EXPECT_FALSE(Game.IsShown("LevelComplete/Home")) << "a new player has no home yet";
        Game.Tap("Next");
    }
    EXPECT_EQ(Coins(), 160);
}

TEST_F(LevelCompleteScreenTest, EachReplayRouteTakesItsPriceAndPlaysTheLevelAgain) {
    Game.Configure("StarLevelModeData", R"({"LevelCompleteReplayData": {"CanReplayForFree": true}})");
    Start(60);
    const struct {
        const char* Button;
        LevelReplayType Type;
        // The balance after each route. The 60 at the start and 40 for the win make 100, which the
        // coin replay takes whole. The other routes cost no coins, so each further win adds its
        // 40: 40, 80, 120.
        int Coins;
    } routes[] = {{"ReplayForCoins", LevelReplayType::Coin, 0},
                  {"ReplayFree", LevelReplayType::Free, 40},
                  {"ReplayForAd", LevelReplayType::Rv, 80},
                  {"ReplayForLife", LevelReplayType::Life, 120}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.Button);
        Win(2);
        Game.Tap(route.Button);
        ExpectPlaying(2);
        EXPECT_EQ(Systems().LevelSystem().ActiveLevelInfo().CustomData.ReplayType, route.Type);
        EXPECT_EQ(Coins(), route.Coins);
    }
    // Just one of the four routes may have shown an ad.
    EXPECT_EQ(Ads.Placements, std::vector<std::string>{"replay_level_complete"});
}

TEST_F(LevelCompleteScreenTest, AReplayThatCannotBePaidForLeavesThePanelOpen) {
    Start();
    Win(2);
    // The ad is shown but gives no reward, so the replay must not start.
    Ads.Rewards = false;
    Game.Tap("ReplayForAd");

    Lives().DeductLives(5);
    Game.Tap("ReplayForLife");
    UntilStill(Views::LivesPopup);
    EXPECT_EQ(dynamic_cast<ui::Graphic&>(*Find("LivesPopup").Find("Overlay")).Alpha(), 1)
        << "the replay's buttons would show round the popup";
    Game.Tap("LivesPopup/Close");

    // The win's 40 coins fall short of the price of 100, so none are taken. The open panel checked
    // last covers all three refusals.
    Game.Tap("ReplayForCoins");
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(Game.IsOpen(Views::LevelComplete));
}

TEST_F(LevelCompleteScreenTest, SkippingTheReplayWarnsFirstAndTheNextShowingStartsClean) {
    Start();
    // The second round is the real check: after level 2 has left the screen in its warning state,
    // level 3 must find the star panel back at x 0.
    for (const int level : {2, 3}) {
        ExpectPlaying(level);
        Win(2);
        EXPECT_EQ(Find("StarInfo").LocalPosition().x, 0);
        Systems().WarningSystem().AddWarning(WarningType::Streak);
        Game.Tap("LevelComplete/Continue");
        Game.Until([&] { return Game.Shows("your win streak"); }, "the warning");
        EXPECT_FALSE(Game.IsShown("Next"));
        // The first Continue only raised the warning; closing that is what brings Next within
        // reach.
        Game.Tap("LevelComplete/Close");
        Game.Tap("Next");
    }
}

TEST_F(LevelCompleteScreenTest, TheAdBonusPaysOnceAndThenGoesOn) {
    Game.Configure("LevelModeData", R"({"MinLevelForRVOnLevelComplete": 3})");
    Start();
    Win(3);
    // Level 2 is below the configured minimum of 3, so the bonus first appears after the next win.
    EXPECT_FALSE(Game.IsShown("Bonus"));
    Game.Tap("Next");
    Win(3);

    Ads.Rewards = false;
    Game.Tap("Bonus");
    EXPECT_EQ(Coins(), 80);

    Ads.Rewards = true;
    // The first tap earns 80 on top of the 80 from two wins. The two taps after it come while the
    // coins fly and must neither pay again nor skip a level.
    Game.Tap("Bonus");
    Game.Tap("Bonus");
    Game.Tap("Next");
    EXPECT_EQ(Coins(), 160);
    EXPECT_TRUE(Game.IsOpen(Views::LevelComplete)) << "the coins are still in the air";
    Game.UntilClosed(Views::LevelComplete);
    ExpectPlaying(4);
}

TEST_F(LevelCompleteScreenTest, AWinWithNoStarsLeftShowsOne) {
    // At a rate of 3 a single wrong move takes all three stars.
    Game.Configure("StarLevelModeData", R"({"LevelStarDeductionRate": [{"LevelId": 1, "DeductionRate": 3}]})");
    Start();
    Game.Blunder();
    EXPECT_EQ(HudStars(), 0);
    // Completes the level directly, since a player with no stars is otherwise offered a revive.
    // The badge still shows one star.
    Systems().GameSystem().LevelComplete();
    UntilWinShown();
    EXPECT_EQ(StampedStars(), 1);
}

TEST_F(LevelCompleteScreenTest, ThePopupPanelCountsAndGrantsTheMetaCurrency) {
    StartIn("NoTimer");
    // Win is not used, because the level has to be marked eligible between the celebration and the
    // opening of the level-complete screen.
    Game.Solve();
    Game.Until(Views::LevelCompleteCelebrationView);
    Systems().LevelSystem().LevelMode().DataSystem().ActiveLevelInfo().IsEligibleForMetaCurrency = true;
    Game.Until(Views::LevelComplete);
    // The boards carry a secondary reward of 2.5, while both the row and the balance come to a
    // whole 2.
    Game.Until([] { return AmountIn("MetaReward") == "+2"; }, "the meta reward to count up");
    EXPECT_TRUE(Game.IsShown("MetaReward"));
    EXPECT_TRUE(Game.Shows("+2"));
    EXPECT_EQ(Systems().CurrencySystem().GetCurrency(CurrencyType::MetaCurrency), 2);

    EXPECT_EQ(Row().GetRewardPosition(LevelCompleteRewardType::Coins), Find("CoinsReward").Position());
    // A reward that is not in the row has no place, and the answer is the zero vector.
    EXPECT_EQ(Row().GetRewardPosition(LevelCompleteRewardType::Piggy), Vec3(0));
}

TEST_F(LevelCompleteScreenTest, TheRowShowsTheEventsThatTheWinAdvanced) {
    Preset("CurrentLevel", 35);
    Preset("PreDefinedLevel", 35);
    Game.Launch();
    Game.ReachBoard();
    // The pass has to be joined before the win, or the win would not advance it.
    TheBattlePass().EventJoined();
    Win(3);
    const auto& piggy = Systems().LiveOpsSystem().Get<PiggyBankSystem>();
    const std::string piggyCoins = fmt::format("+{}", piggy.CurrentPiggyData().CoinsPerLevel);
    Game.Until([&] { return AmountIn("PiggyReward") == piggyCoins; }, "the piggy bank's coins to show");
    EXPECT_TRUE(Game.IsShown("PiggyReward"));
    EXPECT_TRUE(Game.Shows(piggyCoins));
    EXPECT_TRUE(Game.IsShown("PassReward"));
    EXPECT_FALSE(Game.IsShown("MetaReward"));
}

TEST_F(LevelCompleteScreenTest, WithoutTheMapTheStarModeOffersNoReplay) {
    StartIn("Star");
    Win(2);
    EXPECT_FALSE(Game.IsShown("ReplayForLife"));
    // Next answers at once although a star was lost; with no replay to skip, there is no Continue
    // to tap first.
    Game.Tap("Next");
    ExpectPlaying(3);
}

} // namespace
} // namespace velkit
