/*
 * Loses levels by wrong moves and checks what follows: the revive offers, the warnings before a
 * loss, the fail screen, and the lives that run out, come back with time or are refilled. Most
 * tests go through RunOutOfStars, which waits for the revive screen to rest, and then either take
 * an offer or call Decline to reach the fail screen. Lives start at five and each attempt takes
 * one, so the expected counts depend on every start and retry before them. Coins and ads are
 * scripted, and time is moved by AdvanceClock instead of being waited for.
 */
#include "Velkit/LevelEnd/LevelFailView.h"
#include "Velkit/Lives/LivesPopupView.h"
#include "Velkit/Revive/ReviveView.h"
#include "Velkit/Warning/WarningSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"
#include "game/level/LevelScreensTest.h"

namespace velkit {
namespace {

/// The hearts that the failed level's lives counter shows.
std::string LivesShown() {
    const auto& panel = *Systems().UISystem().GetView(Views::LevelFail).As<LevelFailView>().Refs().LivesPanel;
    return panel.Refs().LivesCountText->Content();
}

/// Each refill button that the popup shows is ready and takes taps, or, when a refill would do nothing, takes the
/// unavailable look (grey, its face sunk) and none; the free refill's tag is shown only while it can be had.
void ExpectRefillsAvailable(bool isAvailable) {
    const auto& refs = Systems().UISystem().GetView(Views::LivesPopup).As<LivesPopupView>().Refs();
    int shown = 0;
    // A button that is not on offer is skipped; its look says nothing about whether a refill would
    // work.
    for (const BaseButton* button :
         {&*refs.FreeLiveRefillButton, &*refs.CoinLiveRefillButton, &*refs.AdLiveRefillButton}) {
        if (!button->IsActiveInHierarchy()) {
            continue;
        }
        ++shown;
        EXPECT_EQ(button->AnswersTaps(), isAvailable) << button->Name();
        // Compares two truths, so it fails both when an available button is grey and when an
        // unavailable one is not.
        EXPECT_EQ(button->Body().Look() == SlabLook(UIColor::Grey), !isAvailable) << button->Name();
        EXPECT_EQ(button->Motion().AnimationState() == ButtonAnimationState::Dead, !isAvailable) << button->Name();
    }
    // Without this, a popup showing no button at all would pass.
    EXPECT_GE(shown, 1);
    EXPECT_EQ(refs.FreeRefillTag->IsActiveInHierarchy(), isAvailable && refs.FreeLiveRefillButton->IsActive());
}

class ReviveScreenTest : public LevelScreensTest {
protected:
    ReviveScreenTest() {
        // Turns the free revives off, so that the tests on this fixture meet the ad and coin
        // offers. It runs in the constructor, before any test launches the game.
        Game.Configure("ReviveSystem", R"({"Settings": {"FreeRevivesTillLevel": 0, "NumberOfFreeRevives": 0}})");
    }
};

// Uses the plain fixture, where free revives still apply. The 1000 coins would pay for a revive,
// so an unchanged balance shows that none was charged.
TEST_F(LevelScreensTest, AnEarlyReviveIsFreeAndTheOnlyChoice) {
    Start(1000);
    RunOutOfStars();
    EXPECT_FALSE(Game.IsShown("ReviveForAd"));
    Game.Tap("ReviveFree");
    EXPECT_EQ(HudStars(), 3);
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(ReviveScreenTest, AnAdRevivesOncePerAttemptAndCoinsAfterThat) {
    Start(500);
    RunOutOfStars();
    EXPECT_EQ(HudStars(), 0);
    // An ad without a reward leaves the offer open and does not use up the one ad revive of this
    // attempt.
    Ads.Rewards = false;
    Game.Tap("ReviveForAd");
    ASSERT_TRUE(Game.IsOpen(Views::Revive));
    Ads.Rewards = true;
    Game.Tap("ReviveForAd");
    EXPECT_EQ(HudStars(), 3);

    RunOutOfStars();
    EXPECT_FALSE(Game.IsShown("ReviveForAd"));
    Game.Tap("Popup/Revive");
    // Closing during the count-down must not fail the level.
    Game.Tap("Revive/Close");
    // The second tap on Close must be as harmless as the first.
    Game.Tap("Revive/Close");
    Game.UntilClosed(Views::Revive);
    EXPECT_FALSE(Game.IsOpen(Views::LevelFail));
    // The coin revive costs 300 of the 500; the one for an ad cost nothing.
    EXPECT_EQ(Coins(), 200);
    Win(3);
}

TEST_F(ReviveScreenTest, TheMessageCountsTheStarsThatTheRemoteSettingsGiveBack) {
    Start(500);
    Game.Remote("Revive_Configs", R"({"ReviveRewardOnCoins": 1, "ReviveRewardOnRv": 1})");
    RunOutOfStars();
    EXPECT_TRUE(Game.Shows("Get 1 star and play on")) << fmt::format("{}", fmt::join(Game.Texts(), " | "));
    Game.Tap("ReviveForAd");
    EXPECT_EQ(HudStars(), 1);

    Game.Remote("Revive_Configs", R"({"ReviveRewardOnCoins": 2})");
    // The ad gave back a single star, so one wrong move is enough to run out again.
    Blunder(1);
    Game.Until(Views::Revive);
    EXPECT_TRUE(Game.Shows("Get 2 stars and play on")) << fmt::format("{}", fmt::join(Game.Texts(), " | "));
}

TEST_F(ReviveScreenTest, CoinsThatGoDuringTheCountDownReviveNothing) {
    // Exactly the price of one revive, so losing a single coin during the count-down leaves it
    // unaffordable.
    Start(300);
    RunOutOfStars();
    Game.Tap("Popup/Revive");
    Systems().CurrencySystem().DeductCurrency(CurrencyType::Coin, 1, CurrencySink::Hint);
    // At the end of the count-down the coins fall short, and the shop opens instead of the revive.
    Game.Until(Views::Shop);
    EXPECT_EQ(HudStars(), 0);
    EXPECT_TRUE(Game.IsOpen(Views::Revive));
    EXPECT_EQ(Coins(), 299);
}

TEST_F(ReviveScreenTest, DecliningWarnsOfTheLifeAndThenFailsTheLevel) {
    Start();
    RunOutOfStars();
    // The first tap raises the warning about the life, and the second closes the screen.
    EXPECT_EQ(Decline(), 2);
    EXPECT_TRUE(Game.Shows("You lost a life"));
    EXPECT_EQ(Lives().LivesCount(), 4);
    EXPECT_FALSE(Systems().WarningSystem().CanShowWarnings());

    Lives().ActivateInfiniteLives(600);
    Game.Tap("Retry");
    EXPECT_EQ(HudStars(), 3);
    RunOutOfStars();
    // With infinite lives there is no life to warn of, so the first tap already closes the screen.
    EXPECT_EQ(Decline(), 1);
    EXPECT_FALSE(Game.Shows("You lost a life"));
    Game.Tap("LevelFail/Home");
    Game.Until(Views::GameMenu);
}

TEST_F(ReviveScreenTest, TheLifeCanHaveAWarningOfItsOwn) {
    Game.Configure("ReviveViewConfigs", R"({"CanShowLivesWarningSeperately": true})");
    Start();
    RunOutOfStars();
    // Added once the screen is open, so two warnings are waiting. The first Close shows the one
    // about the life, and Decline needs two more taps, where a life warning alone would take one.
    Systems().WarningSystem().AddWarning(WarningType::Streak);
    Game.Tap("Revive/Close");
    UntilStill(Views::Revive);
    EXPECT_TRUE(Game.Shows("You will lose a life!"));
    EXPECT_EQ(Decline(), 2);
}

TEST_F(ReviveScreenTest, HoldingShowsTheBoardUntilTheFingerLifts) {
    Start();
    RunOutOfStars();
    const auto& refs = Systems().UISystem().GetView(Views::Revive).As<ReviveView>().Refs();
    const Vec2 point = ui::ScreenCentreOf(dynamic_cast<ui::Node&>(Find("HoldToSeeBoard")));
    Input::Get().PointerDown(0, point);
    // The offer fades out fully for as long as finger 0 stays down, and comes back only once that
    // finger is lifted.
    Game.Until([&] { return refs.Container->Alpha() == 0; }, "the board to show");
    Input::Get().PointerUp(0, point);
    Game.Until([&] { return refs.Container->Alpha() == 1; }, "the offer to come back");
    EXPECT_TRUE(Game.CanTap("Revive/Close"));

    for (const ReviveType type : EnumValues<ReviveType>()) {
        // Asserted rather than expected, because the next line dereferences the configuration.
        ASSERT_TRUE(refs.ReviveViewConfigs.GetConfig(type)) << NameOf(type);
        EXPECT_GT(refs.ReviveViewConfigs.GetConfig(type)->Icon.Size().x, 0);
    }
}

TEST_F(ReviveScreenTest, APurchaseFromTheOffersRevivesWithoutTakingCoins) {
    Start(500);
    RunOutOfStars();
    // Reports a finished purchase straight to the view. From here the revive is under way, so
    // Close must stop answering before the screen has gone.
    Systems().UISystem().GetView(Views::Revive).As<ReviveView>().PurchaseSucess({{RewardType::Hint, 1}}, {});
    EXPECT_FALSE(Game.CanTap("Revive/Close"));
    Game.UntilClosed(Views::Revive);
    EXPECT_EQ(HudStars(), 3);
    EXPECT_EQ(Coins(), 500);
}

TEST_F(LevelScreensTest, LivesRunOutAndReturnWithTheClockAlsoWhileTheGameIsClosed) {
    Start();
    // Each round loses one life, from 4 left down to 0. Retry starts a new attempt in the first
    // four; in the last it opens the lives popup over the fail screen.
    for (int left = 4; left >= 0; --left) {
        RunOutOfStars();
        Decline();
        EXPECT_EQ(Lives().LivesCount(), left);
        Game.Tap("Retry");
    }
    Game.Until(Views::LivesPopup);
    EXPECT_TRUE(Game.IsOpen(Views::LevelFail));

    const double lifeSeconds = Lives().Settings().LivesResetIntervalMinutes * 60.0;
    // One full interval brings back exactly one heart, which the retry below then spends.
    Game.AdvanceClock(lifeSeconds);
    Game.Until([] { return Lives().LivesCount() > 0; }, "a heart to come back");
    EXPECT_EQ(Lives().LivesCount(), 1);
    Game.Tap("LivesPopup/Close");
    Game.Tap("Retry");
    ExpectPlaying(2);

    Game.Kill();
    // Three intervals pass while the game is not running: 0 and 3 regained make 3, and the level
    // that opens takes one, leaving 2.
    Game.AdvanceClock(3 * lifeSeconds);
    Game.Launch();
    ExpectPlaying(2);
    EXPECT_EQ(Lives().LivesCount(), 2) << "three came back, and the level has taken one";
}

TEST_F(LevelScreensTest, TheLivesPopupHidesTheFailedLevelsCardButNotTheMap) {
    // The overlay fades in, so its alpha is read only after the popup has come to rest.
    const auto dimness = [this] {
        UntilStill(Views::LivesPopup);
        return dynamic_cast<ui::Graphic&>(*Find("LivesPopup").Find("Overlay")).Alpha();
    };
    Start();
    RunOutOfStars();
    Decline();
    // With no lives left, Retry opens the popup instead of the level.
    Lives().DeductLives(Lives().LivesCount());
    Game.Tap("Retry");
    Game.Until(Views::LivesPopup);
    EXPECT_EQ(dimness(), 1) << "the buttons of the popup beneath would show round its card";

    Game.Tap("LivesPopup/Close");
    Game.Tap("LevelFail/Home");
    Game.Until(Views::SagaMainMenu);
    Game.Until([this] { return Game.CanTap("Play"); }, "a usable home");
    // The same popup, now reached from the map, must keep its overlay below full opacity.
    Game.Tap("Play");
    Game.Until(Views::LivesPopup);
    EXPECT_LT(dimness(), 1) << "the map stays in sight";
}

TEST_F(LevelScreensTest, LivesAreRefilledFreeThenByAdAndForCoins) {
    Start(700);
    RunOutOfStars();
    Decline();
    const auto buy = [this](const char* button) {
        // Deducting five empties the lives whatever the last purchase gave, so each result shows
        // that refill alone.
        Lives().DeductLives(5);
        Game.Until([] { return LivesShown() == "0"; }, "the panel to show no hearts");
        Game.Tap("LevelFail/Lives");
        Game.Tap(button);
        // The hearts are granted only when their flight ends, so the count is read again once the
        // popup has closed.
        EXPECT_EQ(Lives().LivesCount(), 0) << "the hearts are still in the air";
        Game.UntilClosed(Views::LivesPopup);
        return std::pair{Lives().LivesCount(), Coins()};
    };
    // The free refill and the one for coins fill all five lives, while an ad gives one. The coin
    // refill costs 600, taking 700 to 100; the second cannot be paid and changes nothing.
    EXPECT_EQ(buy("RefillFree"), std::pair(5, 700));
    EXPECT_EQ(buy("LifeForAd"), std::pair(1, 700));
    EXPECT_EQ(buy("Refill"), std::pair(5, 100));
    EXPECT_EQ(buy("Refill"), std::pair(0, 100));
}

TEST_F(LevelScreensTest, TheLivesCounterOpensThePopupAlsoWithFullOrInfiniteLives) {
    Start();
    RunOutOfStars();
    Decline();
    // Gives back the one life that the lost level took, which makes five again.
    Lives().AddLives(1);
    for (const bool isInfinite : {false, true}) {
        if (isInfinite) {
            Lives().ActivateInfiniteLives(600);
        }
        const auto& panel = *Systems().UISystem().GetView(Views::LevelFail).As<LevelFailView>().Refs().LivesPanel;
        // The panel follows the lives system with a delay, so the test waits for what it shows and
        // not for the count.
        Game.Until(
            [&] { return isInfinite ? panel.Refs().InfiniteLivesObject->IsActiveInHierarchy() : LivesShown() == "5"; },
            "the panel to show the new lives");
        EXPECT_FALSE(panel.Refs().LivesButtonObject->IsActiveInHierarchy()) << isInfinite;
        Game.Tap("LevelFail/Lives");
        Game.Until(Views::LivesPopup);
        const auto& popup = Systems().UISystem().GetView(Views::LivesPopup).As<LivesPopupView>();
        EXPECT_TRUE(popup.Refs().LivesFullObject->IsActiveInHierarchy()) << isInfinite;
        SCOPED_TRACE(isInfinite ? "infinite, for coins or an ad" : "full, the first refill free");
        ExpectRefillsAvailable(false);
        Game.Tap("LivesPopup/Close");
        Game.UntilClosed(Views::LivesPopup);
        // The free refill, had elsewhere, leaves the coin and the ad refills for the next opening.
        Lives().RefillLives({}, {});
    }
}

TEST_F(LevelScreensTest, TheRefillsGoOutOfReachAsTheLastHeartComesBackWhileThePopupIsOpen) {
    Start();
    RunOutOfStars();
    Decline();
    // Just one heart may be missing, so that a single interval fills the lives.
    ASSERT_EQ(Lives().LivesCount(), Lives().MaxLivesCount() - 1);
    Game.Tap("LevelFail/Lives");
    Game.Until(Views::LivesPopup);
    ExpectRefillsAvailable(true);
    Game.AdvanceClock(Lives().Settings().LivesResetIntervalMinutes * 60.0);
    Game.Until([] { return Lives().IsFull(); }, "the last heart to come back");
    // The popup gets one frame to notice that the lives are full.
    Game.Step();
    ExpectRefillsAvailable(false);
    EXPECT_FALSE(Game.CanTap("LivesPopup/RefillFree"));
}

TEST_F(LevelScreensTest, RestartingFromThePauseMenuAsksAndWarnsBeforeItCostsALife) {
    Start();
    Game.Blunder();
    const auto ask = [this] {
        Game.Tap("Pause");
        Game.Tap("GamePause/Replay");
        Game.Until(Views::LifeDeduction);
    };
    ask();
    // Backing out of the question keeps the attempt as it was, with one star already lost.
    Game.Tap("LifeDeduction/Resume");
    EXPECT_EQ(HudStars(), 2);

    ask();
    // Added after the question is open, so the first Restart only shows the warning and the stars
    // stay at 2. The second one restarts.
    Systems().WarningSystem().AddWarning(WarningType::Streak);
    Game.Tap("Restart");
    Game.Until([&] { return Game.Shows("your win streak"); }, "the streak's warning");
    EXPECT_EQ(HudStars(), 2);
    Game.Tap("Restart");
    EXPECT_EQ(HudStars(), 3);
    // Of five lives, one went on the first attempt and one on the restart; backing out earlier
    // cost nothing.
    EXPECT_EQ(Lives().LivesCount(), 3);
}

} // namespace
} // namespace velkit
