#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

#include "Velkit/UI/IUISystem.h"
#include "drive/GameDriver.h"
#include "support/HomeTest.h"

namespace velkit {
namespace {

class PopupsQueueTest : public HomeTest {
protected:
    void SetUp() override { ArriveWith(std::vector(6, 3)); }

    static PopupsQueueSystem& Queue() { return Systems().PopupSystem(); }
    Action Note(std::string name) {
        return [this, name] { Ran += name + " "; };
    }

    /// Lets the game's own queue run through its steps, the last of which plays the rewards: the queue is dry.
    void RunDry() {
        Game.Until([] { return Queue().WaitingCount() == 0; }, "the home queue's last step");
        ASSERT_TRUE(Game.TryUntil([] { return !Queue().IsOut(); }))
            << "a step of the game's own never moved the queue on";
    }

    static constexpr std::string_view StrayCall = "moved on with nothing out";
    static constexpr std::string_view DoubledCall = "moved on twice by one popup or step";
    std::string Ran;
};

TEST_F(PopupsQueueTest, PopupsComeOneAtATimeByPriorityAndBeforeTheSteps) {
    Queue().AddPopups({{Note("unlisted"), Views::Revive, -5},
                       {Note("rewards"), Views::BattlePassClaimRewardsView},
                       {Note("bank"), Views::BattlePassClaimBankView}});
    Queue().AddPopups(
        {{Note("repeat"), Views::BattlePassClaimBankView}, {Note("finish"), Views::BattlePassFinishView}});
    Queue().SetRewardsQueue({Note("step1"), Note("step2")}, LoadHomeContextType::None);
    EXPECT_EQ(Ran, "finish ");

    // Each closes a frame after it opened, at the earliest.
    for (int turn = 0; turn < 4; ++turn) {
        Game.Step();
        Queue().ExecutePopupsQueue();
    }
    Queue().AddPopups({{Note("late"), Views::Revive}});
    for (int turn = 0; turn < 2; ++turn) {
        Game.Step();
        Queue().ExecutePopupsQueue();
    }
    EXPECT_EQ(Ran, "finish bank rewards unlisted step1 late step2 ");
}

TEST_F(PopupsQueueTest, ARestartHoldsTheLevelBackUntilItsPopupsHaveClosed) {
    Session().LoadGame();
    Session().RestartGame();
    EXPECT_FALSE(Queue().IsRestartFlowActive());

    Queue().AddPopups({{Note("race"), Views::PoolPartyView}});
    Session().RestartGame();
    EXPECT_EQ(Ran, "race ");
    EXPECT_TRUE(Queue().IsRestartFlowActive());
    Game.Step();
    Queue().ExecutePopupsQueue();
    EXPECT_FALSE(Queue().IsRestartFlowActive());
}

TEST_F(PopupsQueueTest, AnEmptyPopupOrStepIsOverAtOnce) {
    Queue().AddPopups({{Note("first"), Views::BattlePassFinishView}, {{}, Views::Revive}});
    Queue().SetRewardsQueue({{}, Note("step1"), {}, Note("step2")}, LoadHomeContextType::None);
    Game.Step();
    Queue().ExecutePopupsQueue();
    Game.Step();
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "first step1 step2 ");
    EXPECT_TRUE(Queue().IsOut());
}

TEST_F(PopupsQueueTest, ASecondCallForThePopupOrStepJustHandedOutIsLoggedAndGoesNoFurther) {
    Game.ExpectError(DoubledCall);
    const Action twice = [] {
        Queue().ExecutePopupsQueue();
        Queue().ExecutePopupsQueue();
    };
    // The first decides not to open and moves the queue on twice; the second and the step do so as they end.
    Queue().AddPopups({{[&] {
                            Ran += "first ";
                            twice();
                        },
                        Views::BattlePassFinishView},
                       {Note("second"), Views::BattlePassClaimBankView},
                       {Note("third"), Views::Revive}});
    Queue().SetRewardsQueue({Note("step1"), Note("step2")}, LoadHomeContextType::None);
    EXPECT_EQ(Ran, "first second ");
    EXPECT_EQ(Logged.Count(DoubledCall), 1);
    EXPECT_TRUE(Logged.Has("the popup BattlePassClaimBankView, handed out just before, is still out"));

    Game.Step();
    twice();
    EXPECT_EQ(Ran, "first second third ");
    Game.Step();
    twice();
    EXPECT_EQ(Ran, "first second third step1 ");
    EXPECT_EQ(Logged.Count(DoubledCall), 3);
    EXPECT_TRUE(Logged.Has("home step 1 of this arrival, handed out just before"));

    Game.Step();
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "first second third step1 step2 ");
}

TEST_F(PopupsQueueTest, APopupThatCallsAgainOnceTheNextIsOutIsLoggedAndTakesNoTurn) {
    static constexpr std::string_view NotOut = "moved home's queue on, but";
    Game.ExpectError(NotOut);
    Queue().AddPopups({{Note("first"), Views::BattlePassFinishView},
                       {Note("second"), Views::BattlePassClaimBankView},
                       {Note("third"), Views::Revive}});
    Queue().SetRewardsQueue({Note("step1"), Note("step2")}, LoadHomeContextType::None);
    Game.Step();
    Queue().ExecutePopupsQueue(Views::BattlePassFinishView);
    EXPECT_EQ(Ran, "first second ");

    // A timer, or a second way out of the first, frames later.
    Game.Step(5);
    Queue().ExecutePopupsQueue(Views::BattlePassFinishView);
    EXPECT_EQ(Ran, "first second ");
    EXPECT_TRUE(Queue().HasOut(Views::BattlePassClaimBankView));
    EXPECT_TRUE(Logged.Has("BattlePassFinishView moved home's queue on, but the popup BattlePassClaimBankView is out"));

    // A view that is also opened from a button leaves the turn to the popup that is out.
    Queue().ViewClosed({Views::BattlePassFinishView});
    EXPECT_TRUE(Queue().HasOut(Views::BattlePassClaimBankView));
    Queue().ViewClosed({Views::BattlePassFinishView, Views::BattlePassClaimBankView});
    EXPECT_EQ(Ran, "first second third ");

    Game.Step();
    Queue().ExecutePopupsQueue(Views::Revive);
    EXPECT_EQ(Ran, "first second third step1 ");
    Game.Step();
    Queue().ExecutePopupsQueue(Views::Revive);
    EXPECT_TRUE(Logged.Has("Revive moved home's queue on, but home step 1 of this arrival is out"));
    EXPECT_EQ(Logged.Count(NotOut), 2);
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "first second third step1 step2 ");
}

TEST_F(PopupsQueueTest, AStepThatCallsAgainOnceTheNextIsOutIsLoggedAndTakesNoTurn) {
    static constexpr std::string_view NotOut = "moved home's queue on, but";
    Game.ExpectError(NotOut);
    // Steps that end frames after they were handed out, as a tween or a routine does.
    HomeStep first;
    HomeStep second;
    const auto takeStep = [this](std::string name, HomeStep& step) -> Action {
        return [this, name, &step] {
            Ran += name + " ";
            step = Queue().StepOut();
        };
    };
    Queue().AddPopups({{Note("popup"), Views::BattlePassFinishView}});
    Queue().SetRewardsQueue({takeStep("step1", first), takeStep("step2", second), Note("step3")},
                            LoadHomeContextType::None);
    // A popup is no step.
    Game.Step();
    Queue().ExecutePopupsQueue(Queue().StepOut());
    EXPECT_TRUE(Logged.Has(
        "a step that home's queue did not hand out moved home's queue on, but the popup BattlePassFinishView is out"));
    Queue().ExecutePopupsQueue(Views::BattlePassFinishView);
    EXPECT_EQ(Ran, "popup step1 ");

    Game.Step(3);
    Queue().ExecutePopupsQueue(first);
    EXPECT_EQ(Ran, "popup step1 step2 ");

    // A second tween's end, or a timer, frames after the next step is out.
    Game.Step(3);
    const int waiting = Queue().WaitingCount();
    Queue().ExecutePopupsQueue(first);
    EXPECT_EQ(Ran, "popup step1 step2 ");
    EXPECT_EQ(Queue().WaitingCount(), waiting);
    EXPECT_TRUE(
        Logged.Has("home step 1 of this arrival moved home's queue on, but home step 2 of this arrival is out"));
    EXPECT_EQ(Logged.Count(NotOut), 2);

    Queue().ExecutePopupsQueue(second);
    EXPECT_EQ(Ran, "popup step1 step2 step3 ");
}

TEST_F(PopupsQueueTest, ACallWithNothingOutIsLoggedUnlessAViewWasShownSinceTheQueueRanDry) {
    Game.ExpectError(StrayCall);
    RunDry();
    EXPECT_FALSE(Logged.Has(StrayCall));

    // A step that moves the queue on twice.
    Queue().AddPopups({{[] {
                            Queue().ExecutePopupsQueue();
                            Queue().ExecutePopupsQueue();
                        },
                        Views::Revive}});
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Logged.Count(StrayCall), 2);

    // A view opened from a button moves the queue on as it closes, with nothing out.
    Systems().UISystem().ShowView({Views::GameSettings});
    Systems().UISystem().HideView(Views::GameSettings);
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Logged.Count(StrayCall), 2);
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Logged.Count(StrayCall), 3);

    // A popup that says who calls is never taken for a view from a button.
    Game.ExpectError("but nothing is out");
    Systems().UISystem().ShowView({Views::GameSettings});
    Systems().UISystem().HideView(Views::GameSettings);
    Queue().ExecutePopupsQueue(Views::PiggyView);
    EXPECT_TRUE(Logged.Has("PiggyView moved home's queue on, but nothing is out"));
}

TEST_F(PopupsQueueTest, AfterArrivalNothingIsOutSoAStrayCallIsCaughtAndALateStepWaitsForTheNextCall) {
    Game.ExpectError(StrayCall);
    RunDry();
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Logged.Count(StrayCall), 1);

    // As a profile asset claimed from a view adds its step: the view moves the queue on as it closes.
    Queue().AddToRewardsQueue(Note("claimed"));
    EXPECT_EQ(Ran, "");
    Systems().UISystem().ShowView({Views::GameSettings});
    Systems().UISystem().HideView(Views::GameSettings);
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "claimed ");
    EXPECT_EQ(Logged.Count(StrayCall), 1);
}

TEST_F(PopupsQueueTest, AViewFromAButtonThatClosesWithNothingOutLetsALateStepRunThoughItOpenedBeforeTheQueueRanDry) {
    // Opened while the steps still ran; it claims a profile asset, whose step comes once the queue has run dry.
    RunDry();
    Queue().AddToRewardsQueue(Note("claimed"));
    Queue().ViewClosed({Views::PiggyView});
    EXPECT_EQ(Ran, "claimed ");
    Game.Step();
    Queue().ExecutePopupsQueue();
    EXPECT_FALSE(Queue().IsOut());
    Queue().ViewClosed({Views::PiggyView});
    EXPECT_EQ(Ran, "claimed ");
}

TEST_F(PopupsQueueTest, SourcesAreAskedOnArrivalInTheirOrderAndOnARestartIfTheyAskToBe) {
    Queue().AddPopupSource([this](LoadHomeContextType) {
        return std::deque<PopupEntry>{{Note("home"), Views::Revive}};
    });
    Queue().AddPopupSource(
        [this](LoadHomeContextType context) {
            return std::deque<PopupEntry>{{Note(fmt::format("both:{}", context)), Views::LevelFail}};
        },
        true);
    Session().LoadGame();
    Session().RestartGame();
    EXPECT_EQ(Ran, "both:None ");
    Game.Step();
    Queue().ExecutePopupsQueue();

    Ran.clear();
    ComeHome();
    EXPECT_EQ(Ran, "home ");
    Game.Step();
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "home both:LevelComplete ");
}

TEST_F(PopupsQueueTest, TheDriverFailsWhenHomeSitsWithAWaitingQueueAndNothingOut) {
    Game.ExpectError(StrayCall);
    RunDry();
    Game.Wait(drive::GameDriver::StallSeconds + 1);

    // Added with nothing out, the popup waits for a call that never comes.
    Queue().AddPopups({{Note("late"), Views::Revive}});
    EXPECT_THROW(Game.Wait(drive::GameDriver::StallSeconds + 1), drive::GameFault);
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "late ");
    Game.Wait(drive::GameDriver::StallSeconds + 1);
}

TEST_F(PopupsQueueTest, TheDriverFailsWhenHomeIsHeldByAPopupThatNeverMovesTheQueueOn) {
    Game.ExpectError(StrayCall);
    RunDry();
    // The first shows nothing and forgets to move the queue on to the second.
    Queue().AddPopups({{Note("held"), Views::BattlePassFinishView}, {Note("late"), Views::Revive}});
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "held ");
    Game.Wait(drive::GameDriver::StallSeconds + 1);
    EXPECT_THROW(Game.Wait(drive::GameDriver::HeldSeconds), drive::GameFault);
    Queue().ExecutePopupsQueue();
    EXPECT_EQ(Ran, "held late ");
    Game.Wait(drive::GameDriver::HeldSeconds + 1);
}

} // namespace
} // namespace velkit
