#include "Velkit/PopupsQueue/PopupsQueueSystem.h"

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

    for (int turn = 0; turn < 4; ++turn) {
        Queue().ExecutePopupsQueue();
    }
    Queue().AddPopups({{Note("late"), Views::Revive}});
    Queue().ExecutePopupsQueue();
    Queue().ExecutePopupsQueue();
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
    Queue().ExecutePopupsQueue();
    EXPECT_FALSE(Queue().IsRestartFlowActive());
}

} // namespace
} // namespace velkit
