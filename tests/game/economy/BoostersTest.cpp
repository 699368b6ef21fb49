/*
 * Plays the boosters through a launched game: unlock screens and tutorials, arming and cancelling,
 * paying with coins or ads, and terms that arrive remotely. Tests write saved values and
 * configuration before they launch the game, then tap buttons by name and compare the stock, the
 * coins and the number of arrows left. A booster acts over many frames, so the fixture's helpers
 * wait for it to finish and for its button to answer again before a test reads results. Two
 * scenarios run once for each of four boosters, while the rest cover one rule apiece, such as a
 * restart in the middle of an animation or a refused payload.
 */
#include "Velkit/Booster/BoostersSystem.h"
#include "Velkit/Booster/Kinds/MagnetProductionObject.h"
#include "Velkit/Booster/Kinds/PunchProductionObject.h"
#include "Velkit/Booster/Kinds/WandProductionObject.h"
#include "Velkit/Booster/Popups/BoosterUnlockView.h"
#include "Velkit/Booster/Tutorial/BoostersTutorialViewController.h"
#include "Velkit/Configurations/Configs.h"
#include "Velkit/Configurations/RemoteAppConfig.h"
#include "Velkit/Events/EventManager.h"
#include "Velkit/Gameplay/InGamePanelSystem.h"
#include "Velkit/UI/BaseUIViewController.h"
#include "Velkit/UI/IUISystem.h"
#include "game/economy/EconomyTest.h"
#include "puzzle/play/BoardBoosterKinds.h"

namespace {

// Holds the waits that the tests share. Finish suits a booster that is already armed or running,
// because it does not tap the booster's own button.
class BoosterUse : public EconomyTest {
protected:
    /// Finishes the use of an armed booster, and waits until the bar is back.
    void Finish(BoosterType type) {
        // The eraser stays armed until an arrow is picked, so without this tap the wait below
        // would never end. The others named in this file need no target from the player.
        if (type == BoosterType::Eraser) {
            Game.TapArrow(Game.Arrows().front().Id);
        }
        // The booster stops being active before the bar has to be usable, so both are awaited, in
        // this order.
        Game.Until([] { return Boosters().IsBoosterActive() == BoosterType::None; });
        UntilBarIsBack(type);
    }

    void UntilBarIsBack(BoosterType type) {
        // An empty list of blockers is not enough, as the button itself must also take a tap. The
        // booster's name serves as the button's name.
        Game.Until([&] { return Game.Blockers().empty() && Game.CanTap(NameOf(type)); }, "the bar to be back");
    }

    /// Waits until the arrows that a booster sent off have left, leaving this many.
    void UntilArrowsLeft(int arrows) {
        // The arrows leave over time, so the count is polled. It must be hit exactly, and a
        // booster that removes too many runs into the wait instead of passing.
        Game.Until([&] { return ArrowsLeft() == arrows; }, fmt::format("{} arrows to be left", arrows));
    }

    // Sees the ad through to its close button, which is the way that earns the reward. Leaving by
    // HouseAd/Abandon is the way that does not.
    void WatchTheAd() {
        Game.Until([&] { return Game.CanTap("HouseAd/Close"); });
        Game.Tap("HouseAd/Close");
    }
};

// One row of the parameter table: a booster, and how many arrows a single use of it leaves on the
// FreeRows board.
struct Shipped {
    BoosterType Type;
    /// Of six free ones.
    int ArrowsLeft;
};

// Runs its tests once for each row of the table, with the row's booster at hand as both a type and
// a button name.
class EachBooster : public BoosterUse, public testing::WithParamInterface<Shipped> {
protected:
    // Type must stay declared above Name, since members are initialized in the order of
    // declaration and Name is made from Type. GetParam can be read this early because GoogleTest
    // sets the parameter before it constructs the fixture.
    const BoosterType Type = GetParam().Type;
    const std::string Name = NameOf(Type);
};

// Hint and GridScale remove nothing, so 6 arrows stay, while the eraser takes one (6 - 1 = 5) and
// the wand three (6 - 3 = 3). The last argument names each case after its booster, and GoogleTest
// needs those names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Boosters, EachBooster,
                         testing::Values(Shipped{BoosterType::Hint, 6}, Shipped{BoosterType::Eraser, 5},
                                         Shipped{BoosterType::Wand, 3}, Shipped{BoosterType::GridScale, 6}),
                         [](const auto& test) { return NameOf(test.param.Type); });

// The claim button grows in after the screen's own entrance, and the screen says it is coming in until it has.
TEST_F(BoosterUse, TheUnlockScreenIsComingInUntilItsClaimButtonHasGrown) {
    // OwnBoosters is not used here, because it marks the unlock popup as already shown and the
    // screen under test would not open.
    Game.Configure("BoostersSystem", R"({"Settings": {"Hint": {"UnlockingLevel": 1}}})");
    Launch(FreeRows());
    Game.Until(Views::BoosterUnlock);
    Game.UntilEntered();
    const BaseButton& claim =
        *Systems().UISystem().GetView(Views::BoosterUnlock).As<BoosterUnlockView>().Refs().ClaimButton;
    // Read straight after the wait, with no frame between, so a screen that reported its entrance
    // as done too early would show a scale below 1.
    EXPECT_FLOAT_EQ(claim.LocalScale().x, 1);
}

TEST_P(EachBooster, UnlocksOnceWithATutorialThatForcesAUse) {
    // The doubled braces are fmt's escape for single ones. For Wand the text becomes {"Settings":
    // {"Wand": {"UnlockingLevel": 1}}}, which leaves the other boosters at their own levels.
    Game.Configure("BoostersSystem", fmt::format(R"({{"Settings": {{"{}": {{"UnlockingLevel": 1}}}}}})", Name));
    Launch(FreeRows());
    Game.Tap("BoosterUnlock/Claim");
    // The whole list is compared, not just the presence of Use, because the tutorial must leave no
    // other button to tap.
    Game.Until([&] { return Game.Buttons() == std::vector<std::string>{"TutorialMaskView/Use"}; },
               "the tutorial's only button");

    Game.Tap("Use");
    Finish(Type);
    UntilArrowsLeft(GetParam().ArrowsLeft);
    // The forced use is paid from the starting stock of three, so 3 - 1 = 2. GridScale keeps its
    // three, as its uses are not counted unless IsInfinite is switched off, which the guides test
    // below does.
    EXPECT_EQ(Stock(Type), Type == BoosterType::GridScale ? 3 : 2);

    // A relaunch starts from what was saved, so this shows that the popup and the tutorial are
    // remembered as seen beyond the running session.
    Game.Relaunch();
    Game.UntilBoardReady();
    // A window in which the unlock popup, or the tutorial that follows it, would open a second time.
    Game.Wait(2);
    EXPECT_FALSE(Game.IsOpen(Views::BoosterUnlock) || Game.IsOpen(Views::TutorialMaskView));
    EXPECT_FALSE(Boosters().CanShowTutorial(Type));
}

TEST_P(EachBooster, IsCancelledForNothingBoughtByThePackAndEarnedByAnAd) {
    // IsInfinite is set to false for the sake of GridScale, which would otherwise never run out
    // and never open the purchase popup.
    OwnBoosters(Name, R"("IsInfinite": false, "Cost": 240, "AmountOnRv": 2)");
    Preset(Name + "Inventory", 0);
    Preset("Coins", 240);
    Start(FreeRows());

    Game.Tap(Name);
    Game.Tap("BuyBoosterPopup/Close");
    Game.UntilClosed(Views::BuyBoosterPopup);
    EXPECT_EQ(Coins(), 240);

    Game.Tap(Name);
    Game.Tap("Pay");
    // Checked right after the tap, while the popup is still closing: neither button may take a
    // second order in that time.
    EXPECT_FALSE(Game.CanTap("Pay") || Game.CanTap("WatchAd"));
    Game.UntilClosed(Views::BuyBoosterPopup);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stock(Type), 3);
    // A pack bought with coins goes into the stock and starts nothing. The ad further down behaves
    // differently and starts the booster at once.
    EXPECT_EQ(Boosters().IsBoosterActive(), BoosterType::None);

    // Takes the bought pack of three away again, as the popup opens on a tap only when the stock
    // is empty.
    Boosters().GetBooster(Type).UpdateInventory(-3);
    Game.Tap(Name);
    Game.Tap("WatchAd");
    WatchTheAd();
    Game.UntilClosed(Views::BuyBoosterPopup);
    Finish(Type);
    // The ad pays two and the booster that starts after it uses one, so 2 - 1 = 1.
    EXPECT_EQ(Stock(Type), 1);
    UntilArrowsLeft(GetParam().ArrowsLeft);
}

TEST_F(BoosterUse, AnAdThatIsLeftEarlyOrNeverComesPaysNothingAndKeepsThePopup) {
    OwnBoosters();
    Preset("HintInventory", 0);
    Start(FreeRows());
    Game.Tap("Hint");
    Game.Tap("WatchAd");
    Game.Tap("HouseAd/Abandon");
    // Each window lets a late reward come, and a failed load be retried.
    const float retrySeconds = Configs::RemoteAppConfigs().ActiveConfig().RvReloadTimeOnFail;
    // Each pass first waits out the attempt before it, then changes the state of the ad service
    // and asks again. Tapping WatchAd anew also needs the popup to have stayed open after the
    // previous attempt.
    for (const char* state : {"failing", "offline"}) {
        Game.Wait(retrySeconds);
        Game.Service("ads", state);
        Game.Tap("WatchAd");
    }
    // Gives the last attempt, made offline, the same time to pay late as the earlier ones had.
    Game.Wait(retrySeconds);
    EXPECT_EQ(Stock(BoosterType::Hint), 0);

    Game.Tap("BuyBoosterPopup/Close");
    Game.UntilBoardReady();
    EXPECT_EQ(Boosters().IsBoosterActive(), BoosterType::None);
}

TEST_F(BoosterUse, ALockedButtonOnlySaysWhenItUnlocks) {
    // Started without OwnBoosters, so the wand keeps its shipped unlocking level.
    Start(FreeRows());
    Game.Tap("Wand");
    EXPECT_TRUE(Game.Shows("Unlocks at level 22"));
    Game.Until([&] { return !Game.Shows("Unlocks at level"); }, "the lock's note to go");
    EXPECT_EQ(Stock(BoosterType::Wand), 3);
}

// With a forced purchase, an empty booster is paid for straight from the tap: 199 - 100 = 99. The
// 99 coins left do not cover a second one, so the next tap opens the popup and takes nothing.
TEST_F(BoosterUse, AForcedPurchaseTakesExactChangeAndOtherwiseAsks) {
    OwnBoosters("Hint", R"("CanForcePurchaseFromCoins": true, "CostPerBooster": 100)");
    Preset("HintInventory", 0);
    Preset("Coins", 199);
    Start(FreeRows());

    Game.Tap("Hint");
    EXPECT_EQ(Coins(), 99);
    Finish(BoosterType::Hint);

    Game.Tap("Hint");
    EXPECT_TRUE(Game.IsOpen(Views::BuyBoosterPopup));
    EXPECT_EQ(Coins(), 99);
}

TEST_F(BoosterUse, TooFewCoinsLeadToTheShopAndBackToThePopup) {
    OwnBoosters();
    Preset("HintInventory", 0);
    Preset("Coins", 239);
    Start(FreeRows());
    Game.Tap("Hint");
    Game.Tap("Pay");
    Game.Until(Views::Shop);
    // The coins are granted behind the open shop: 239 + 11 = 250. The popup must show the new
    // balance on return, not the one it opened with.
    Systems().CurrencySystem().AddCurrency(CurrencyType::Coin, 11, GameItemSource::Market);
    Game.Tap("Shop/Close");
    Game.UntilClosed(Views::Shop);
    EXPECT_TRUE(Game.Shows("250"));
    // Coming back from the shop must not complete the earlier Pay by itself. The second tap does
    // that, and 250 - 240 = 10 coins remain.
    EXPECT_EQ(Stock(BoosterType::Hint), 0);

    Game.Tap("Pay");
    Game.UntilClosed(Views::BuyBoosterPopup);
    Game.UntilBoardReady();
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Stock(BoosterType::Hint), 3);
}

TEST_F(BoosterUse, AHintOrWandWithNoTargetCostsNothingAndLeavesTheBarAlive) {
    OwnBoosters();
    // Two arrows that block each other give neither booster a target. Finish then proves that the
    // bar recovers, and the stock of three that nothing was charged.
    Start(Deadlock());
    for (const BoosterType type : {BoosterType::Wand, BoosterType::Hint}) {
        Game.Tap(NameOf(type));
        Finish(type);
        EXPECT_EQ(Stock(type), 3);
    }
}

TEST_F(BoosterUse, AnArmedEraserIsPutAwayByItsCloseButtonAndByEveryEndOfTheLevel) {
    OwnBoosters();
    Start(FreeRows());
    // Each way, and whether it ends the level.
    const std::pair<Action, bool> ways[] = {
        {[&] { Game.Tap("BoosterExecutionView/Close"); }, false},
        {[] { Systems().GameSystem().RestartGame(); }, true},
        {[] { Systems().GameSystem().LevelFail(); }, true},
        {[] { Systems().GameSystem().LevelComplete(); }, true},
        {[] { Systems().GameSystem().LoadHomeView(LoadHomeContextType::HomeClicked); }, true},
    };
    // The ways run one after another in the same game, so the stock of three is also a running
    // check: a way that charged for the unused eraser would fail its own pass.
    for (const auto& [end, endsLevel] : ways) {
        Game.ReachBoard();
        Game.Tap("Eraser");
        // Without this the checks after the action would pass even if the eraser had never been
        // armed.
        ASSERT_EQ(Boosters().IsBoosterActive(), BoosterType::Eraser);
        end();
        // There is no wait after the action, so the eraser has to be put away within the call
        // itself and not some frames later.
        EXPECT_EQ(Boosters().IsBoosterActive(), BoosterType::None);
        EXPECT_FALSE(Game.IsOpen(Views::BoosterExecutionView));
        EXPECT_EQ(Stock(BoosterType::Eraser), 3);
        // The next way starts from a board of its own, not from the one that is ending.
        if (endsLevel) {
            Game.Until([this] { return !Game.IsBoardReady(); }, "the level to end");
        } else {
            UntilBarIsBack(BoosterType::Eraser);
        }
    }
}

TEST_F(BoosterUse, ARestartInTheMiddleOfAnAnimationLeavesTheNextAttemptWhole) {
    OwnBoosters();
    Start(FreeRows());
    Game.Tap("Wand");
    Game.Until([] { return Boosters().GetBooster(BoosterType::Wand).IsExecuting(); }, "the wand to rise");
    // The first spark is on its way and the others are still to come.
    const auto wand = LoadConfig<WandViewConfig>("WandViewConfig");
    // The delays are read from the view's own configuration, so the restart still falls between
    // the first spark and the second when they are tuned.
    Game.Wait(wand.WandCallbackDelay + wand.DelayInWandParticles);
    Systems().GameSystem().RestartGame();
    Finish(BoosterType::Wand);
    // Sparks still due at the restart must not strike the new board, which has to keep its six
    // arrows.
    EXPECT_EQ(ArrowsLeft(), 6);
}

TEST_F(BoosterUse, ErasingATwinTakesBothBodiesAndCompletesOnce) {
    OwnBoosters();
    // The twin is added after the deadlocked pair, so the last arrow in the list belongs to it.
    // Tapping that one body must remove both and leave the pair, hence two arrows, one completion
    // and one eraser spent.
    Start(Deadlock().Twin({{3, 4}, {2, 4}}, {{3, 5}, {2, 5}}));
    int completions = 0;
    EventManager::OnBoosterExecutionCompleted().AddObserver(Owner, [&] { ++completions; });

    Game.Tap("Eraser");
    Game.TapArrow(Game.Arrows().back().Id);
    UntilBarIsBack(BoosterType::Eraser);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ArrowsLeft(), 2);
    EXPECT_EQ(Stock(BoosterType::Eraser), 2);
}

TEST_F(BoosterUse, SwitchingTheGuidesOffIsFree) {
    OwnBoosters("GridScale", R"("IsInfinite": false)");
    Start(FreeRows());
    // Starting from three, switching on costs one (2), switching off costs nothing (2), and
    // switching on again costs one more (1).
    for (const int stock : {2, 2, 1}) {
        Game.Tap("GridScale");
        EXPECT_EQ(Stock(BoosterType::GridScale), stock);
    }
}

TEST_F(BoosterUse, ATutorialThatClosesBeforeItsHandComesStillLiftsItsBlock) {
    Game.Configure("BoostersSystem", R"({"Settings": {"Hint": {"UnlockingLevel": 1}}})");
    Launch(FreeRows());
    Game.Tap("BoosterUnlock/Claim");
    Game.Until(Views::TutorialMaskView);
    ASSERT_EQ(Game.Blockers(), std::vector<std::string>{"BoosterTutorial"});
    // Use is tapped as soon as the mask is open. Finish waits for an empty list of blockers, so a
    // block left behind by the tutorial would keep it from returning.
    Game.Tap("Use");
    Finish(BoosterType::Hint);
}

// Found by the chaos monkey's seed 594: the bar was hidden while its tutorial waited for the board, which stayed
// blocked.
TEST_F(BoosterUse, ATutorialCutShortByItsBarBeingHiddenLiftsItsBlock) {
    Game.Configure("BoostersSystem", R"({"Settings": {"Hint": {"UnlockingLevel": 1}}})");
    Launch(FreeRows());
    Game.Tap("BoosterUnlock/Claim");
    ASSERT_EQ(Game.Blockers(), std::vector<std::string>{"BoosterTutorial"});
    // Hidden and shown again with no frame between, while the tutorial's block is still in place.
    // The wait that follows can end only if hiding the bar lifted it.
    Systems().InGamePanelSystem().HideInGameView();
    Systems().InGamePanelSystem().ShowInGameView();
    Game.UntilBoardReady();
}

TEST_F(BoosterUse, RemoteTermsApplyToKnownBoostersAndLeaveTheStock) {
    Start(FreeRows());
    // The payload mixes an unknown name, a kind named without any terms, and a usable entry for
    // Wand. The first two must not stop the third from applying.
    Game.Remote("Boosters_Configs", R"({"BoosterData": [
        {"BoosterType": "Teleport", "Cost": 1}, {"BoosterType": "Punch"},
        {"BoosterType": "Wand", "UnlockingLevel": 1, "IsInfinite": true}]})");
    Game.Until([] { return Boosters().IsBoosterUnlocked(BoosterType::Wand); });
    Game.Tap("Wand");
    Finish(BoosterType::Wand);
    UntilArrowsLeft(3);
    // The wand was used, yet its stock is still three, because the payload made it infinite.
    EXPECT_EQ(Stock(BoosterType::Wand), 3);
    EXPECT_FALSE(Boosters().IsBoosterUnlocked(BoosterType::Hint));
}

// A pack that took boosters away for coins, or a price that paid coins, would be no sale.
TEST_F(BoosterUse, RemoteTermsThatSellForNothingOrTakeAwayAreRefused) {
    Game.ExpectError("The remote payload of Boosters_Configs was ignored");
    OwnBoosters("Hint", R"("Cost": 240, "AmountOnCoins": 3)");
    Preset("HintInventory", 0);
    Preset("Coins", 240);
    Start(FreeRows());
    // Each payload carries a single bad term for Hint, and both the pack of 3 and the price of 240
    // must survive it. The purchase at the end shows that the kept terms are the ones charged.
    for (const char* terms : {R"("AmountOnCoins": -1)", R"("AmountOnCoins": 0)", R"("Cost": -240)",
                              R"("CostPerBooster": -100)", R"("AmountOnRv": -1)"}) {
        Game.Remote("Boosters_Configs", fmt::format(R"({{"BoosterData": [{{"BoosterType": "Hint", {}}}]}})", terms));
        Game.Step(2);
        EXPECT_EQ(Boosters().GetBooster(BoosterType::Hint).Settings().AmountOnCoins, 3) << terms;
        EXPECT_EQ(Boosters().GetBooster(BoosterType::Hint).Settings().Cost, 240) << terms;
    }
    Game.Tap("Hint");
    Game.Tap("Pay");
    Game.UntilClosed(Views::BuyBoosterPopup);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stock(BoosterType::Hint), 3);
}

TEST_F(BoosterUse, EveryKindOnOfferIsTheBoardsOrTheKitsOwn) {
    Start(FreeRows());
    // An empty offer would let the loop below pass without checking anything.
    ASSERT_FALSE(Boosters().Boosters().empty());
    for (const BoosterType type : Boosters().Boosters()) {
        const puzzle::BoardBoosterKind* kind = puzzle::FindBoardBoosterKind(type);
        ASSERT_NE(kind, nullptr) << NameOf(type) << " is on offer and the board has no entry for it";
        // A board entry has to lead somewhere: the kit handles the kind itself, or the entry
        // supplies Apply or BodyTakes.
        EXPECT_TRUE(kind->IsKitsOwn || kind->Apply || kind->BodyTakes) << NameOf(type) << " would do nothing";
    }
}

TEST_F(BoosterUse, TheKitsOtherKindsPlayToTheirEndWhenOffered) {
    Game.ExpectError("[HelpDeskSupport] The booster Hint is not on offer");
    // Replaces the list on offer with three other kinds. Hint is no longer among them, which is
    // what the expected error reports.
    Game.Configure("BoostersSystem", R"({"Boosters": ["TimeFreeze", "Punch", "Magnet"]})");
    Start(FreeRows());
    int applied = 0;
    Node& piece = Node::Root().AddChild("Piece");
    FreezeTimeApplicationData freeze;
    PunchApplicationData punch;
    MagnetApplicationData magnet;
    magnet.AffectedObjects = {piece};
    // One callback serves the three boosters, so the wait below needs a total of three. It
    // captures a local by reference, which is valid because the test stays in scope until they
    // have run.
    freeze.AppliedCallback = punch.AppliedCallback = magnet.AppliedCallback = [&] { ++applied; };

    // The data must match the kind: freeze data handed to Punch has to throw, and the callback it
    // carries must not count as an application.
    EXPECT_ANY_THROW(Boosters().ApplyBooster(BoosterType::Punch, freeze));
    Boosters().ApplyBooster(BoosterType::TimeFreeze, freeze);
    Boosters().ApplyBooster(BoosterType::Punch, punch);
    Boosters().ApplyBooster(BoosterType::Magnet, magnet);
    Game.Until([&] { return applied == 3 && !piece.IsActive(); }, "the three boosters to apply");
    EXPECT_EQ(Stock(BoosterType::Punch), 2);
    EXPECT_TRUE(Game.IsOpen(Views::FreezeTimeView));
    EXPECT_FALSE(piece.IsActive());
}

TEST_F(BoosterUse, TheTutorialsHandShowsUntilTheTutorialEnds) {
    Start(FreeRows());
    auto& view = BoostersTutorialViewController::Create(Systems().UISystem().GetView(Views::GameplayView).GetNode());
    // The controller is driven directly through its handlers. The hand is hidden after Initialize,
    // takes some frames to show, and must be gone as soon as the completion handler returns.
    view.Initialize();
    EXPECT_FALSE(Game.IsShown("BoostersTutorial/Container"));
    view.OnShowBoostersTutorialEvent({.TutorialType = BoostersTutorialType::Tap});
    Game.Until([&] { return Game.IsShown("BoostersTutorial/Container"); }, "the tutorial's hand");
    view.OnBoostersTutorialCompletedEvent();
    EXPECT_FALSE(Game.IsShown("BoostersTutorial/Container"));
}

TEST_F(BoosterUse, TheTimedTutorialRemembersWhatItShowedAndSurvivesABadSave) {
    Game.ExpectError("BoostersTutorialShownState is unreadable");
    Preset("BoostersTutorialShownState", "{broken");
    Start(FreeRows());
    int shown = 0;
    EventManager::OnShowBoostersTutorial().AddObserver(Owner, [&](const BoostersTutorialDataModel&) { ++shown; });
    // The cast is needed because the fixture returns the interface, while the tutorial controller
    // is reached through the concrete class. A cast to a reference throws if the type is
    // different.
    dynamic_cast<BoostersSystem&>(Boosters()).TutorialController().SetBoosterToTutorialState(BoosterType::Hint);
    Game.Until([&] { return shown > 0; }, "the timed tutorial");
    // One more step after the first showing, so that a repeat in the next frame would raise the
    // count above one.
    Game.Step();
    EXPECT_EQ(shown, 1);
    // The unreadable save has been replaced by a valid one that names only Hint.
    EXPECT_EQ(Game.Get("BoostersTutorialShownState"), Json(R"({"Hint":true})"));
}

} // namespace
